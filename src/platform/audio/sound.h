#pragma once

#include "platform/bytes.h"

namespace platform {

/// An Ogg Vorbis file that stays in memory for as long as the program runs.
struct Sound {
    Bytes file;

    bool operator==(const Sound& other) const { return file.data() == other.file.data(); }
};

/// The one rate at which sounds are made, mixed and played.
inline constexpr int SAMPLE_RATE = 44100;

/// One instant of stereo sound. Full scale is 1.
struct StereoSample {
    float left = 0;
    float right = 0;
};

}  // namespace platform
