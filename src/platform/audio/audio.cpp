/*
 * Runs each track on two paths joined by a shared Fader: the time that `poll` sends out moves the
 * SoundChannel's position and ends it, while the mixer, unless the device is missing, streams the
 * same track. `playTrack` sets up both paths; the channel writes volume and stop into the fader,
 * and the mixer reads them. Effects have no channel: their decoded samples are cached here and
 * lent to the mixer. The device is opened from `poll` too, so without polling neither time nor
 * sound starts.
 */
#include "platform/audio/audio.h"

#include <algorithm>

namespace platform {
namespace {

/// Opening a device loads libraries, which holds up those that the first frame is waiting for.
constexpr double SPEAKER_DELAY_MS = 300;
constexpr double MS_PER_SAMPLE = 1000.0 / SAMPLE_RATE;

// Limits a volume to 0..1: 1.5 gives 1, -0.2 gives 0, and NaN gives 0 because the comparison
// fails.
float gainOf(double volume) {
    return volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0;
}

}  // namespace

SoundChannel::SoundChannel(double volume, double length) : length_(length) {
    set_volume(volume);
}

// Keeps the value as given, so `volume()` may return 1.5 while the fader holds 1. After `stop`
// only the stored number changes.
void SoundChannel::set_volume(double volume) {
    volume_ = volume;
    if (fader_) fader_->volume = gainOf(volume);
}

void SoundChannel::stop() {
    clock_.reset();
    // Moving the fader out makes a second call do nothing, as when the destructor follows a stop.
    // The mixer holds its own reference and still sees the flag.
    if (const auto fader = std::move(fader_)) fader->stopped = true;
}

void SoundChannel::advance(double milliseconds) {
    // The clamp makes the end exact: at 990 of 1000 ms, a step of 16 gives 1000.
    position_ = std::min(position_ + milliseconds, length_);
    if (position_ < length_) return;
    stop();
    ended.emit();
}

Audio::Audio(std::unique_ptr<Speaker> speaker) : speaker_(std::move(speaker)) {}

void Audio::preload(Sound effect) {
    if (isAudible()) samplesOf(effect);
}

void Audio::playEffect(Sound effect, double volume) {
    if (!speaker_) played_.push_back({effect, volume, false});
    if (isAudible()) mixer_.addEffect(samplesOf(effect), gainOf(volume));
}

std::unique_ptr<SoundChannel> Audio::playTrack(Sound track, double volume) {
    auto decoder = Decoder::open(track);
    if (!decoder) return nullptr;
    const double length = static_cast<double>(decoder->sampleCount()) * MS_PER_SAMPLE;
    std::unique_ptr<SoundChannel> channel(new SoundChannel(volume, length));
    channel->clock_ = timePassed_.connect(std::bind_front(&SoundChannel::advance, channel.get()));
    // Entries whose fader nobody holds any more are dropped here, so the list does not grow with
    // every track ever played.
    std::erase_if(faders_, [](const auto& fader) { return fader.expired(); });
    faders_.push_back(channel->fader_);
    if (!speaker_) played_.push_back({track, volume, true});
    if (isAudible()) mixer_.addTrack(std::move(decoder), channel->fader_);
    return channel;
}

void Audio::poll(double now) {
    // The first poll only sets the origin, so it sends 0 ms. If it comes at 1000, the device is
    // opened by the first poll at 1300 or later.
    if (!firstPoll_) firstPoll_ = lastPoll_ = now;
    if (now - *firstPoll_ >= SPEAKER_DELAY_MS) openSpeaker();
    timePassed_.emit(now - std::exchange(lastPoll_, now));
}

std::vector<double> Audio::trackVolumes() const {
    std::vector<double> volumes;
    for (const auto& weak : faders_) {
        const auto fader = weak.lock();
        if (fader && !fader->stopped) volumes.push_back(fader->volume);
    }
    return volumes;
}

void Audio::openSpeaker() {
    if (speaker_ && speaker_->state() == Speaker::State::Closed) speaker_->open(mixer_);
}

bool Audio::isAudible() const {
    // A device that is not open yet counts as audible, so sounds started during the delay already
    // wait in the mixer.
    return speaker_ && speaker_->state() != Speaker::State::Missing;
}

const std::vector<StereoSample>& Audio::samplesOf(Sound effect) {
    // The key is the address of the file. Entries of a map stay in place when others are added,
    // which keeps the mixer's views valid. A sound that fails to decode stays as an empty entry
    // and is not tried again.
    const auto [entry, isNew] = effects_.try_emplace(effect.file.data());
    if (isNew) entry->second = decodeSound(effect);
    return entry->second;
}

}  // namespace platform
