#pragma once

#include <istream>
#include <map>
#include <string>

#include "space.h"
#include "voice.h"

namespace synth {

/// Everything that makes one sound. Times are seconds and `peak` is in dBFS.
struct Score {
    double length = 1;
    double fade = 0.05;
    double peak = -6;
    /// Of the Vorbis encoder, from 0 to 1.
    double quality = 0.6;
    Echo echo;
    Reverb reverb;
    std::map<std::string, Voice> voices;
};

/// Reads the language described in assets/sounds/README.md. Throws `ScoreError`.
Score readScore(std::istream& text);

}  // namespace synth
