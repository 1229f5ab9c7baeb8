/*
 * Works out pitch and level for each sample of a note by combining the instrument's curves with
 * the note's own. The curves are read only at key moments, KEY_SPACING samples apart, and trace()
 * draws straight lines between them. Vibrato and tremolo share one sine, so they swing together,
 * while the drift comes from the random source passed in.
 */
#include "contour.h"

#include <algorithm>
#include <utility>

namespace synth {
namespace {

constexpr Range CENTS{-2400, 2400};
constexpr Range RATE{0, 500};
constexpr double ENDLESS = 1e9;

// Working out the curves at every sample cost more than all the instruments together.
constexpr std::size_t KEY_SPACING = 16;
// Both the drift and the vibrato advance by this much per key, so they must be stepped exactly
// once for each one.
constexpr double KEY_TIME = KEY_SPACING * SAMPLE_TIME;

/// An unsteady hand: drifts smoothly between random values in [-1, 1].
class Drift {
public:
    explicit Drift(Random& random) : random_(random), from_(random.next()), to_(random.next()) {}

    double next() {
        constexpr double TURNS_PER_SECOND = 23;
        progress_ += TURNS_PER_SECOND * KEY_TIME;
        if (progress_ >= 1) {
            progress_ = 0;
            // The old target becomes the new start, so the curve has no jump. At 23 turns a second
            // a stretch lasts about 120 keys.
            from_ = std::exchange(to_, random_.next());
        }
        return std::lerp(from_, to_, ease(progress_));
    }

private:
    Random& random_;
    double from_;
    double to_;
    double progress_ = 0;
};

}  // namespace

Contour::Contour(Settings& settings)
    : pitch_(settings.curve("pitch", 1, {0.1, HERTZ.high})),
      bend_(settings.curve("bend", 0, CENTS)),
      vibrato_(settings.curve("vibrato", 0, CENTS)),
      tremolo_(settings.curve("tremolo", 0, FRACTION)),
      rate_(settings.curve("rate", 5.5, RATE)),
      level_(settings.curve("level", 1, FRACTION)),
      wander_(settings.number("wander", 0, CENTS)),
      attack_(settings.number("attack", 0.001, SECONDS)),
      decay_(settings.number("decay", ENDLESS, SECONDS)),
      release_(settings.number("release", 0.02, SECONDS)) {}

std::vector<Moment> Contour::trace(const Note& note, Random& random) const {
    const std::size_t length = toSamples(note.duration + release_);
    // The last sample needs a key on either side. For 100 samples, sample 99 lies between keys 6
    // and 7, and 100 / 16 + 2 gives the 8 keys required.
    const std::vector<Moment> keys = keyMoments(note, length / KEY_SPACING + 2, random);
    std::vector<Moment> moments(length);
    for (std::size_t i = 0; i < length; ++i) {
        const Moment &before = keys[i / KEY_SPACING], &after = keys[i / KEY_SPACING + 1];
        const double share = static_cast<double>(i % KEY_SPACING) / KEY_SPACING;
        moments[i] = {toSeconds(i), before.pitch + share * (after.pitch - before.pitch),
                      before.level + share * (after.level - before.level)};
    }
    return moments;
}

std::vector<Moment> Contour::keyMoments(const Note& note, std::size_t count, Random& random) const {
    std::vector<Moment> keys;
    Drift drift(random);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = toSeconds(i * KEY_SPACING);
        // Summed up step by step, since sin(rate * time) would jump in phase whenever the rate
        // changes.
        phase += TURN * rate_.at(time) * KEY_TIME;
        keys.push_back(momentAt(time, note, std::sin(phase), drift.next()));
    }
    return keys;
}

Moment Contour::momentAt(double time, const Note& note, double sway, double drift) const {
    const double cents = bend_.at(time) + vibrato_.at(time) * sway + wander_ * drift;
    const double pitch = note.pitch.at(time) * pitch_.at(time) * fromCents(cents);
    // Only ever lowers the level: with a tremolo of 0.4 it swings between 1 and 0.6.
    const double tremble = 1 - tremolo_.at(time) * (1 - sway) / 2;
    return {time, std::clamp(pitch, HERTZ.low, HERTZ.high),
            note.strength * tremble * envelope(time, note.duration)};
}

double Contour::envelope(double time, double duration) const {
    // The second factor stays at 1 until the note's duration is over, then falls to 0 at the end
    // of the release.
    const double gate = ease(time / attack_) * ease(1 - (time - duration) / release_);
    return gate * level_.at(time) * decayed(time, decay_);
}

}  // namespace synth
