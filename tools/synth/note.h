#pragma once

#include "curve.h"

namespace synth {

/// One stroke or one breath; slurred notes are a single note whose pitch moves. Times are seconds.
struct Note {
    double start;
    double duration;
    double strength;
    /// In hertz, from the note's start. An unpitched hit has 1, leaving the pitch to its voice.
    Curve pitch;
};

}  // namespace synth
