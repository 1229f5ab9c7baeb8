#include "contour.h"

#include <algorithm>
#include <utility>

namespace synth {
namespace {

constexpr Range kCents{-2400, 2400};
constexpr Range kRate{0, 500};
constexpr double kEndless = 1e9;

/// An unsteady hand: drifts smoothly between random values in [-1, 1].
class Drift {
public:
    explicit Drift(Random& random) : random_(random), from_(random.next()), to_(random.next()) {}

    double next() {
        constexpr double kTurnsPerSecond = 23;
        progress_ += kTurnsPerSecond * kSampleTime;
        if (progress_ >= 1) {
            progress_ = 0;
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
    : pitch_(settings.curve("pitch", 1, {0.1, kHertz.high})),
      bend_(settings.curve("bend", 0, kCents)),
      vibrato_(settings.curve("vibrato", 0, kCents)),
      tremolo_(settings.curve("tremolo", 0, kFraction)),
      rate_(settings.curve("rate", 5.5, kRate)),
      level_(settings.curve("level", 1, kFraction)),
      wander_(settings.number("wander", 0, kCents)),
      attack_(settings.number("attack", 0.001, kSeconds)),
      decay_(settings.number("decay", kEndless, kSeconds)),
      release_(settings.number("release", 0.02, kSeconds)) {}

std::vector<Moment> Contour::trace(const Note& note, Random& random) const {
    std::vector<Moment> moments(to_samples(note.duration + release_));
    Drift drift(random);
    double phase = 0;
    for (std::size_t i = 0; i < moments.size(); ++i) {
        const double time = to_seconds(i);
        phase += kTurn * rate_.at(time) * kSampleTime;
        const double sway = std::sin(phase);
        const double cents = bend_.at(time) + vibrato_.at(time) * sway + wander_ * drift.next();
        const double pitch = note.pitch.at(time) * pitch_.at(time) * from_cents(cents);
        const double tremble = 1 - tremolo_.at(time) * (1 - sway) / 2;
        moments[i] = {time, std::clamp(pitch, kHertz.low, kHertz.high),
                      note.strength * tremble * envelope(time, note.duration)};
    }
    return moments;
}

double Contour::envelope(double time, double duration) const {
    const double gate = ease(time / attack_) * ease(1 - (time - duration) / release_);
    return gate * level_.at(time) * decayed(time, decay_);
}

}  // namespace synth
