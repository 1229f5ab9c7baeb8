#pragma once

#include "audio.h"
#include "score.h"

namespace synth {

/// Renders a score at its length and peak, starting and ending at zero. Throws if it is silent.
Stereo mix(const Score& score);

}  // namespace synth
