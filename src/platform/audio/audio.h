#pragma once

#include <memory>

#include "platform/bytes.h"
#include "platform/signal.h"

namespace platform {

/// An Ogg Vorbis file that stays in memory for as long as the program runs.
struct Sound {
    Bytes file;
};

/// One playing track. Destroying it stops it.
class SoundChannel {
public:
    double volume() const;
    void set_volume(double volume);
    /// In milliseconds.
    double position() const;
    double length() const;
    void stop();

    /// The track has played to its end. Never sent after `stop`.
    Signal<> ended;
};

/// Plays sounds. Without a sound device all is silent, and tracks still progress and end.
class Audio {
public:
    /// Decodes an effect ahead of its first use. No effect is decoded twice.
    void preload(Sound effect);
    /// Plays an effect once, to its end.
    void playEffect(Sound effect, double volume);
    /// Streams a track once. Null when it cannot be played.
    std::unique_ptr<SoundChannel> playTrack(Sound track, double volume);
};

}  // namespace platform
