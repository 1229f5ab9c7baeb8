#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/decoder.h"

namespace platform {

/// The part of a playing track that its owner may change at any time, from any thread.
struct Fader {
    std::atomic<float> volume = 0;
    std::atomic<bool> stopped = false;
};

/// Sums effects and streamed tracks into one signal that never exceeds full scale. The sound
/// device's thread calls `mix` while the main thread adds voices.
class Mixer {
public:
    static constexpr std::size_t MAX_EFFECTS = 32;

    /// The samples must outlive the mixer. One effect too many cuts off the oldest.
    void addEffect(std::span<const StereoSample> samples, float volume);
    void addTrack(std::unique_ptr<Decoder> decoder, std::shared_ptr<const Fader> fader);
    /// Overwrites `output` with the next stretch of sound.
    void mix(std::span<StereoSample> output);

private:
    struct Effect {
        std::span<const StereoSample> rest;
        float volume = 0;
    };
    struct Track {
        std::unique_ptr<Decoder> decoder;
        std::shared_ptr<const Fader> fader;
        float gain = 0;
        bool over = false;
    };

    static void mixEffect(Effect& effect, std::span<StereoSample> output);
    void mixTrack(Track& track, std::span<StereoSample> output);
    void limit(std::span<StereoSample> output);

    std::mutex mutex_;
    std::vector<Effect> effects_;
    std::vector<Track> tracks_;
    std::vector<StereoSample> decoded_;
    float limiterGain_ = 1;
};

}  // namespace platform
