#pragma once

#include <filesystem>

#include "audio.h"

namespace synth {

/// Writes Ogg Vorbis; the same sound always gives the same bytes. `quality` is from 0 to 1.
void writeOgg(const Stereo& sound, double quality, const std::filesystem::path& file);

}  // namespace synth
