#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound.h"
#include "platform/audio/speaker.h"
#include "platform/signal.h"

namespace platform {

/// One playing track. Destroying it stops it.
class SoundChannel {
public:
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel() { stop(); }

    double volume() const { return volume_; }
    void set_volume(double volume);
    /// In milliseconds.
    double position() const { return position_; }
    double length() const { return length_; }
    void stop();

    /// The track has played to its end. Never sent after `stop`.
    Signal<> ended;

private:
    friend class Audio;

    SoundChannel(double volume, double length);
    void advance(double milliseconds);

    std::shared_ptr<Fader> fader_ = std::make_shared<Fader>();
    double volume_ = 0;
    double position_ = 0;
    double length_;
    Subscription clock_;
};

/// A sound that was started while there was no speaker.
struct PlayedSound {
    Sound sound;
    double volume = 0;
    bool isTrack = false;
};

/// Plays sounds. Tracks progress and end by the runtime's clock, so they do the same with a sound
/// device, without one, and with one that is pulled out halfway.
class Audio {
public:
    /// Without a speaker nothing is decoded, and every sound is noted in `played`.
    explicit Audio(std::unique_ptr<Speaker> speaker = nullptr);

    /// Decodes an effect ahead of its first use. No effect is decoded twice.
    void preload(Sound effect);
    /// Plays an effect once, to its end.
    void playEffect(Sound effect, double volume);
    /// Streams a track once. Null when it cannot be played.
    std::unique_ptr<SoundChannel> playTrack(Sound track, double volume);

    /// Moves the tracks on to `now`, in milliseconds, and sends their end notices.
    void poll(double now);

    const std::vector<PlayedSound>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }
    /// The volume of every track that has neither ended nor been stopped, oldest first.
    std::vector<double> trackVolumes() const;

private:
    void openSpeaker();
    bool isAudible() const;
    const std::vector<StereoSample>& samplesOf(Sound effect);

    std::optional<double> firstPoll_;
    double lastPoll_ = 0;
    Signal<double> timePassed_;
    std::vector<std::weak_ptr<const Fader>> faders_;
    std::vector<PlayedSound> played_;
    std::map<const std::uint8_t*, std::vector<StereoSample>> effects_;
    Mixer mixer_;
    std::unique_ptr<Speaker> speaker_;  // last: its thread reads the mixer and the effects
};

}  // namespace platform
