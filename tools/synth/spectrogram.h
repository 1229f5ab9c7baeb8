#pragma once

#include <filesystem>

#include "audio.h"

namespace synth {

/// Writes a PNG of the waveform at full scale above the spectrum, 40 Hz to 20 HZ in even octaves.
void writeSpectrogram(const Stereo& sound, const std::filesystem::path& file);

}  // namespace synth
