#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/sound_files.h"
#include "platform/runtime.h"

namespace core {

/// A module's sound player: effects by name, and music whose tracks cross-fade. A name that is in
/// no table plays as silence.
class SoundData {
public:
    /// Seconds that the music takes from silence to full volume, or back.
    static constexpr double TIME_CHANGE = 1;
    static constexpr double DEFAULT_INTERVAL = 0.1;

    SoundData(platform::Runtime& runtime, double secondsPerTick, SoundFiles files);

    void init();
    void unload();

    /// Refused while effects are off, and within `minInterval` seconds of the name's last play.
    bool playSound(std::string_view name, double minInterval = DEFAULT_INTERVAL, double volume = 1);
    /// Plays an effect whatever the switch and the interval say.
    void play_sound(std::string_view name, double volume);
    /// Seconds since the name was last played.
    double getSoundInterval(std::string_view name) const;
    void preloadSounds();
    void stop_sounds(int /*count*/) {}

    /// Fades a track in and the others out. Asking for the current track changes nothing.
    void playBackground(std::string_view name, std::function<void()> onComplete = {});
    /// One tick of the fades.
    void update();
    void soundPause(bool flag);
    void clearBackground();

    void set_enabledSound(bool flag) { enabled_sound = flag; }
    bool get_enabledSound() const { return isSoundAction() && enabled_sound; }
    /// Music that is switched off fades out and plays on in silence.
    void set_enabledBackground(bool flag) { enabled_background = flag; }
    bool get_enabledBackground() const { return isBackgroundAction() && enabled_background; }
    static bool isSoundAction() { return true; }
    static bool isBackgroundAction() { return true; }

    /// How far the newest track has come: from 0 to 1, and in seconds.
    double getBackgrounProgress() const;
    double getBackgroundCurrentTime() const;
    bool isBackgroundPlay() const { return !backgrounds_channel.empty(); }

    struct Music {
        std::unique_ptr<platform::SoundChannel> channel;
        platform::Subscription ending;
    };

    const SoundFiles files;
    /// The music's full volume.
    double backgroundValue = 1;
    /// Oldest first. All but the last are fading out.
    std::vector<Music> backgrounds_channel;
    std::string current_background;

private:
    void onTrackEnded(const platform::SoundChannel& channel);

    platform::Runtime& runtime_;
    double fadeStep_;
    bool enabled_sound = true;
    bool enabled_background = true;
    bool pause_background = false;
    Object<std::string, double> sounds_interval;
    std::function<void()> background_on_complete;
    platform::Subscription hostUnload_;
};

}  // namespace core
