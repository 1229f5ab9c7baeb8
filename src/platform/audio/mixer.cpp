/*
 * Adds up all voices for each stretch of output and limits the sum. One mutex guards both voice
 * lists: adding a voice takes it briefly, and `mix` holds it while it adds the voices, drops the
 * finished ones and limits. Volume changes and stops of a track go past the lock, through the
 * atomics in its Fader. Track gains and the limiter's gain carry over from one `mix` to the next,
 * so that there is no jump at the seam.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// A jump in volume is heard as a click, so a track takes 30 ms from silent to full.
constexpr float GAIN_STEP = 1 / (0.03F * SAMPLE_RATE);
/// Leaves room for the overshoot of the device's resampler.
constexpr float CEILING = 0.95F;
/// The limiter lets go over about 150 ms: faster would distort low notes.
constexpr float RELEASE = 1 / (0.15F * SAMPLE_RATE);

void add(StereoSample& sum, StereoSample sample, float gain) {
    sum.left += sample.left * gain;
    sum.right += sample.right * gain;
}

}  // namespace

void Mixer::addEffect(std::span<const StereoSample> samples, float volume) {
    const std::scoped_lock lock(mutex_);
    if (effects_.size() == MAX_EFFECTS) effects_.erase(effects_.begin());
    effects_.push_back({samples, volume});
}

void Mixer::addTrack(std::unique_ptr<Decoder> decoder, std::shared_ptr<const Fader> fader) {
    // Must be read before `fader` is moved from below. A track starts right at its volume; only
    // later changes are ramped.
    const float gain = fader->volume;
    const std::scoped_lock lock(mutex_);
    tracks_.push_back({std::move(decoder), std::move(fader), gain});
}

void Mixer::mix(std::span<StereoSample> output) {
    std::ranges::fill(output, StereoSample{});
    const std::scoped_lock lock(mutex_);
    for (Effect& effect : effects_) mixEffect(effect, output);
    for (Track& track : tracks_) mixTrack(track, output);
    std::erase_if(effects_, [](const Effect& effect) { return effect.rest.empty(); });
    std::erase_if(tracks_, [](const Track& track) { return track.over; });
    limit(output);
}

void Mixer::mixEffect(Effect& effect, std::span<StereoSample> output) {
    const std::size_t count = std::min(effect.rest.size(), output.size());
    for (std::size_t i = 0; i < count; ++i) add(output[i], effect.rest[i], effect.volume);
    // What did not fit waits for the next call: 1000 samples and an output of 512 leave 488.
    effect.rest = effect.rest.subspan(count);
}

void Mixer::mixTrack(Track& track, std::span<StereoSample> output) {
    const bool stopped = track.fader->stopped;
    const float target = stopped ? 0 : track.fader->volume.load();
    // One buffer serves all tracks in turn, and it allocates only when the output grows beyond its
    // earlier sizes.
    decoded_.resize(output.size());
    const std::size_t count = track.decoder->read(decoded_);
    for (std::size_t i = 0; i < count; ++i) {
        // The step is 1/1323, so going from 1 to 0.5 takes about 662 samples, or 15 ms. The clamp
        // lands exactly on the target, which the comparison with 0 below relies on.
        track.gain = std::clamp(target, track.gain - GAIN_STEP, track.gain + GAIN_STEP);
        add(output[i], decoded_[i], track.gain);
    }
    // A short read means that the file is at its end. A stopped track stays until its gain has
    // reached 0, or it would break off with a click.
    track.over = count < output.size() || (stopped && track.gain == 0);
}

void Mixer::limit(std::span<StereoSample> output) {
    for (StereoSample& sample : output) {
        const float peak = std::max(std::abs(sample.left), std::abs(sample.right));
        // The gain creeps back towards 1 by 1/6615 of the remaining distance per sample, but drops
        // at once for a peak: 1.9 at gain 1 sets it to 0.5, which puts out 0.95. Silence never
        // gets as far as the division. Both sides share one gain, which keeps their balance.
        limiterGain_ += (1 - limiterGain_) * RELEASE;
        if (peak * limiterGain_ > CEILING) limiterGain_ = CEILING / peak;
        sample = {sample.left * limiterGain_, sample.right * limiterGain_};
    }
}

}  // namespace platform
