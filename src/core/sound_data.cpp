/*
 * Plays short effects and background music through the runtime's audio. Effects are throttled by
 * the time of their last play under the same name. Music is a list of channels with the newest
 * last: `playBackground` appends a silent one, and `update` fades it in while it lowers and
 * finally drops the older ones. The fade step is worked out from the tick length, so `update` has
 * to run once per tick.
 */
#include "core/sound_data.h"

#include <utility>

#include "core/utils/math_utils.h"
#include "core/utils/time_utils.h"
#include "platform/display/host_stage.h"

namespace core {
namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;

}  // namespace

SoundData::SoundData(platform::Runtime& runtime, double secondsPerTick, SoundFiles files)
    : files(std::move(files)), runtime_(runtime), fadeStep_(secondsPerTick / TIME_CHANGE) {}

void SoundData::init() {
    hostUnload_ = runtime_.stage().listen(platform::HostStage::UNLOAD, [this] { unload(); });
}

void SoundData::unload() {
    hostUnload_.reset();
    clearBackground();
}

bool SoundData::playSound(std::string_view name, double minInterval, double volume) {
    // A refused call leaves the recorded time alone, so it does not extend the wait.
    if (!get_enabledSound() || getSoundInterval(name) < minInterval) return false;
    sounds_interval.set(std::string(name), TimeUtils::getTime(runtime_));
    play_sound(name, volume);
    return true;
}

void SoundData::play_sound(std::string_view name, double volume) {
    if (const auto* effect = files.sound.find(name)) runtime_.audio().playEffect(*effect, volume);
}

double SoundData::getSoundInterval(std::string_view name) const {
    const double* last = sounds_interval.find(name);
    // A last play at 5000 and a clock at 5250 give 0.25 seconds. A name never played counts from 0
    // on the clock.
    return (TimeUtils::getTime(runtime_) - (last ? *last : 0)) / MILLISECONDS_PER_SECOND;
}

void SoundData::preloadSounds() {
    for (const platform::Sound& effect : files.sound.items) runtime_.audio().preload(effect);
}

void SoundData::playBackground(std::string_view name, std::function<void()> onComplete) {
    if (current_background == name) return;
    current_background = name;
    const auto* track = files.background.find(name);
    auto channel = track ? runtime_.audio().playTrack(*track, 0) : nullptr;
    if (!channel) return;
    // The handler holds a plain pointer, because a shared one stored in the channel's own signal
    // would keep the channel alive.
    auto ending = channel->ended.connect([this, ended = channel.get()] { onTrackEnded(*ended); });
    backgrounds_channel.push_back({std::move(channel), std::move(ending)});
    background_on_complete = std::move(onComplete);
}

void SoundData::onTrackEnded(const platform::SoundChannel& channel) {
    // An older track may run out while it fades; the music goes on with the newest.
    if (&channel != backgrounds_channel.back().channel.get()) return;
    // Cleared before the callback, so that it can start the same track again.
    current_background.clear();
    // A copy, since the callback usually asks for a track and so replaces itself.
    if (const auto onComplete = background_on_complete) onComplete();
}

void SoundData::update() {
    if (pause_background || !isBackgroundPlay()) return;
    platform::SoundChannel& newest = *backgrounds_channel.back().channel;
    // Compared by channel and not by place, as `erase_if` moves the entries. The newest must be
    // spared, since it starts at volume 0.
    const auto isOlder = [&](const Music& music) { return music.channel.get() != &newest; };
    std::erase_if(backgrounds_channel, [&](const Music& music) {
        return isOlder(music) && music.channel->volume() <= 0;
    });

    for (const Music& music : backgrounds_channel) {
        const double volume = music.channel->volume();
        const double target = get_enabledBackground() ? backgroundValue : 0;
        // An older track at 0.03 with a step of 0.02 goes to 0.01, then to 0, and is dropped by
        // the next update.
        const double next = isOlder(music)
                                ? MathUtils::clamp(volume - fadeStep_, 0, backgroundValue)
                                : MathUtils::transform(volume, target, fadeStep_);
        if (next != volume) music.channel->set_volume(next);
    }
}

void SoundData::soundPause(bool flag) {
    if (pause_background == flag) return;
    pause_background = flag;
    if (!flag || !get_enabledBackground() || !isBackgroundPlay()) return;
    // Just the newest track is kept, silenced but not stopped. `update` does nothing until the
    // pause ends, then fades it in from 0.
    backgrounds_channel.erase(backgrounds_channel.begin(), backgrounds_channel.end() - 1);
    backgrounds_channel.back().channel->set_volume(0);
}

void SoundData::clearBackground() {
    // With the old name left in place, `playBackground` would ignore a request for the same track.
    current_background.clear();
    backgrounds_channel.clear();
}

double SoundData::getBackgrounProgress() const {
    if (!isBackgroundPlay()) return 0;
    const platform::SoundChannel& newest = *backgrounds_channel.back().channel;
    return newest.position() / newest.length();
}

double SoundData::getBackgroundCurrentTime() const {
    if (!isBackgroundPlay()) return 0;
    return backgrounds_channel.back().channel->position() / MILLISECONDS_PER_SECOND;
}

}  // namespace core
