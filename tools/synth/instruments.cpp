/*
 * Models four kinds of sound source, each a function from a note's moments to samples. The
 * constructors read the settings once, and play() is const: what changes during a note, such as
 * filters, phases and delay lines, is created anew in each call. Every play() runs through
 * sampleEach, which calls a lambda once per moment in order, so that state can advance one sample
 * at a time. Pitch comes from the moments, but their level is not applied here.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <utility>

#include "filters.h"

namespace synth {
namespace {

constexpr Range RATIO{0.1, 64};

// The result has exactly one sample per moment. The calls must stay in order, as next_sample
// usually carries state from one to the next.
template <typename NextSample>
Signal sampleEach(std::span<const Moment> moments, NextSample next_sample) {
    Signal signal;
    signal.reserve(moments.size());
    for (const Moment& moment : moments) signal.push_back(next_sample(moment));
    return signal;
}

/// Noise in a band around a moving pitch, of the same power wherever the band is.
class NoiseBand {
public:
    explicit NoiseBand(Random& random) : random_(random) {}

    double next(double pitch, double q) {
        filter_.tune(pitch, q);
        // The band is about pitch / q wide, so it lets through less of the noise the lower or
        // sharper it is. The root makes up for that: at 1000 Hz and a q of 10 the noise is raised
        // about 14.8 times.
        return filter_.pass(random_.next() * std::sqrt(q * SAMPLE_RATE / (2 * pitch))).band;
    }

private:
    Random& random_;
    Filter filter_;
};

/// Blasts, air, shakers and drum wires.
class Noise final : public Instrument {
public:
    explicit Noise(Settings& settings) : q_(settings.curve("q", 1, SHARPNESS)) {}

    Signal play(std::span<const Moment> moments, Random& random) const override {
        NoiseBand band(random);
        return sampleEach(moments,
                          [&](const Moment& now) { return band.next(now.pitch, q_.at(now.time)); });
    }

private:
    Curve q_;
};

/// Partials that each die at their own pace, in a rush of air: whistles, whines, wood and bells.
class Tone final : public Instrument {
public:
    explicit Tone(Settings& settings)
        : breath_(settings.curve("breath", 0, FRACTION)), q_(settings.number("q", 12, SHARPNESS)) {
        for (const auto& row : settings.table("partials", {RATIO, FRACTION, SECONDS})) {
            // Stores the decay as a factor per sample. For a decay of 1 second, 44100
            // multiplications bring the level down to a thousandth.
            partials_.push_back({row[0], row[1], decayed(SAMPLE_TIME, row[2])});
        }
        // Without a table the tone is a single sine at the note's pitch that does not die away by
        // itself.
        if (partials_.empty()) partials_.push_back({1, 1, 1});
    }

    Signal play(std::span<const Moment> moments, Random& random) const override {
        NoiseBand air(random);
        // A copy, because the levels sink while the note plays and the next note must start from
        // the full ones.
        auto partials = partials_;
        double phase = 0;
        return sampleEach(moments, [&](const Moment& now) {
            double sample = breath_.at(now.time) * air.next(now.pitch, q_);
            // Never wrapped to one turn: the partials multiply it by their ratio, and for a ratio
            // of 2.5 taking away a turn would flip the sign of the sine.
            phase += TURN * now.pitch * SAMPLE_TIME;
            for (Partial& partial : partials) sample += partial.next(phase, now.pitch);
            return sample;
        });
    }

private:
    struct Partial {
        double ratio;
        double level;
        double retention;

        double next(double phase, double pitch) {
            // The level sinks even while the partial is muted for being too high, so after a glide
            // down it returns as quiet as its age demands.
            level = level * retention + NOISE_FLOOR;
            return ratio * pitch < HERTZ.high ? level * std::sin(ratio * phase) : 0;
        }
    };

    Curve breath_;
    double q_;
    std::vector<Partial> partials_;
};

/// A plucked string: a wave that runs round a loop one period long and is dulled on every trip.
class String final : public Instrument {
public:
    explicit String(Settings& settings)
        : position_(settings.number("position", 0.15, FRACTION)),
          pick_(settings.number("pick", 4000, HERTZ)),
          scrape_(settings.number("scrape", 0.3, FRACTION)),
          shine_(settings.number("shine", 8000, {500, HERTZ.high})),
          ring_(settings.number("ring", 3, SECONDS)) {}

    // A real string swings in two planes, a hair apart in pitch, and their beating keeps it alive.
    Signal play(std::span<const Moment> moments, Random& random) const override {
        constexpr double SECOND_PLANE_CENTS = 3, SECOND_PLANE_LEVEL = 0.4;
        // Both planes are driven by the same pluck. Three cents apart, they beat about 0.76 times
        // a second at 440 Hz.
        const Signal force = pluck(moments, random);
        Signal sound = swing(force, moments, 1);
        const Signal second = swing(force, moments, fromCents(SECOND_PLANE_CENTS));
        for (std::size_t i = 0; i < sound.size(); ++i) sound[i] += SECOND_PLANE_LEVEL * second[i];
        return sound;
    }

private:
    // The bridge feels a pulse whose width is the plucked point's share of the string.
    Signal pluck(std::span<const Moment> moments, Random& random) const {
        constexpr double AIM = 0.15;
        // Varies the plucked point a little from note to note: a position of 0.15 gives widths
        // from 0.1275 to 0.1725.
        const double width = position_ * (1 + AIM * random.next());
        Filter finger(pick_);
        return sampleEach(moments, [&](const Moment& now) {
            // Time counted in periods of the note's first pitch, so a later glide does not stretch
            // the pluck.
            const double trips = now.time * moments.front().pitch;
            // Subtracting the width makes the pulse average zero over the period, or the loop
            // would keep a constant offset going round. A width of 0.15 gives 0.85 for 15% of the
            // time and -0.15 for the rest.
            const double pulse = (trips < width ? 1 : 0) - width;
            // Only the first period is driven. After it the filter still gets zeros, so that it
            // can ring out.
            return finger.pass(trips < 1 ? pulse + scrape_ * random.next() : 0).low;
        });
    }

    Signal swing(const Signal& force, std::span<const Moment> moments, double detuning) const {
        constexpr double SHORTEST_LOOP = 2;
        // Room for one period of the lowest pitch. Contour clamps to HERTZ.low and the detuning
        // only shortens the period, so no delay is longer.
        DelayLine loop(toSamples(1 / HERTZ.low));
        Softener loss(shine_);
        // The loss for one round trip at the first pitch. At 100 Hz and a ring of 3 seconds it is
        // about 0.977, which 300 trips turn into a thousandth.
        const double retention = decayed(1 / moments.front().pitch, ring_);
        // Steps along with the moments, which is in bounds because pluck() made one sample for
        // each of them.
        auto push = force.begin();
        return sampleEach(moments, [&](const Moment& now) {
            const double period = 1 / (now.pitch * detuning);
            // The softener delays the wave as well, and without taking off its lag the string
            // would sound flat. At 441 Hz the period is 100 samples, and a shine of 8000 leaves a
            // delay of about 99.5. The lower limit is the shortest delay that readBetween()
            // accepts.
            const double delay = std::max(period * SAMPLE_RATE - loss.lag(), SHORTEST_LOOP);
            const double sample = *push++ + retention * loss.pass(loop.readBetween(delay));
            // Written after the read, so a delay of d reaches back exactly d samples from the
            // current one.
            loop.write(sample);
            return sample;
        });
    }

    double position_;
    double pick_;
    double scrape_;
    double shine_;
    double ring_;
};

/// Vocal folds. Roughness makes periods uneven and every second one weak, as in a growl.
class Glottis {
public:
    explicit Glottis(Random& random) : random_(random) {}

    /// The change in air flow, which is what the lips radiate.
    double next(double pitch, double roughness) {
        // The share of a period that one sample covers.
        const double step = pitch * haste_ * SAMPLE_TIME;
        phase_ += step;
        if (phase_ >= 1) beginPeriod(roughness);
        // Runs from 0 to 1 while the folds are open and then stays at 1, where the flow formula
        // gives 0.
        const double x = std::min(phase_ / OPEN_SHARE, 1.0);
        const double previous = std::exchange(flow_, force_ * x * x * (1 - x));
        // Dividing by how far x moves in a sample gives the slope of the pulse, so a higher pitch
        // is not louder merely because its flow changes faster.
        return (flow_ - previous) * OPEN_SHARE / step;
    }

    bool isOpen() const { return phase_ < OPEN_SHARE; }

private:
    static constexpr double OPEN_SHARE = 0.55;

    void beginPeriod(double roughness) {
        constexpr double JITTER = 0.06, SHIMMER = 0.25, GROWL = 0.6;
        // Keeps the overshoot, since starting from 0 would round each period up to whole samples
        // and lower the pitch.
        phase_ -= std::floor(phase_);
        weak_ = !weak_;
        haste_ = 1 + JITTER * roughness * random_.next();
        // At full roughness strong periods have a force from 0.75 to 1.25 and weak ones from 0.15
        // to 0.65. At zero roughness all are 1.
        force_ = 1 + roughness * (SHIMMER * random_.next() - (weak_ ? GROWL : 0));
    }

    Random& random_;
    double phase_ = 0;
    double flow_ = 0;
    double haste_ = 1;
    double force_ = 1;
    bool weak_ = false;
};

/// A human voice: glottal pulses and breath through the resonances of a moving mouth.
class Throat final : public Instrument {
public:
    explicit Throat(Settings& settings)
        : vowel_{settings.curve("f1", 700, HERTZ), settings.curve("f2", 1200, HERTZ),
                 settings.curve("f3", 2550, HERTZ)},
          voicing_(settings.curve("voicing", 1, FRACTION)),
          breath_(settings.curve("breath", 0.1, FRACTION)),
          rough_(settings.curve("rough", 0.1, FRACTION)),
          effort_(settings.number("effort", 4000, HERTZ)) {}

    Signal play(std::span<const Moment> moments, Random& random) const override {
        constexpr double LEAK_WHEN_CLOSED = 0.45;
        Glottis glottis(random);
        Softener closure(effort_);
        Tract tract = restingTract();
        return sampleEach(moments, [&](const Moment& now) {
            // Advances the glottis, so it has to come before isOpen() is asked about the same
            // sample.
            const double pulse = closure.pass(glottis.next(now.pitch, rough_.at(now.time)));
            const double voicing = voicing_.at(now.time);
            // Closed folds hold back breath only as far as the voice is sounding: at a voicing of
            // 1 they let 0.45 of it through, in a whisper at 0 all of it.
            const double gap = glottis.isOpen() ? 1 : std::lerp(1, LEAK_WHEN_CLOSED, voicing);
            const double air = gap * breath_.at(now.time) * random.next();
            return resonate(tract, voicing * pulse + air, now.time);
        });
    }

private:
    struct Formant {
        double frequency;
        double width;
    };
    static constexpr std::array VOWEL_WIDTHS{110.0, 120.0, 170.0};
    // The upper formants hardly move, but without them the voice sounds as if behind a door.
    static constexpr std::array<Formant, 4> FIXED_FORMANTS{
        {{3500, 280}, {4500, 400}, {5600, 600}, {6800, 900}}};
    using Tract = std::array<Filter, VOWEL_WIDTHS.size() + FIXED_FORMANTS.size()>;

    static Tract restingTract() {
        // The first three filters keep their default tuning here, because resonate() sets them
        // before each sample, the first included.
        Tract tract;
        std::ranges::transform(FIXED_FORMANTS, tract.begin() + VOWEL_WIDTHS.size(), [](Formant f) {
            return Filter(f.frequency, f.frequency / f.width);
        });
        return tract;
    }

    double resonate(Tract& tract, double sample, double time) const {
        for (std::size_t i = 0; i < vowel_.size(); ++i) {
            const double frequency = vowel_[i].at(time);
            // A fixed width in hertz means a q that follows the frequency: 700 Hz with a width of
            // 110 gives about 6.4.
            tract[i].tune(frequency, frequency / VOWEL_WIDTHS[i]);
        }
        // The formants work in series. The low output is used since it passes what lies below a
        // formant, where the others would thin it out.
        for (Filter& formant : tract) sample = formant.pass(sample).low;
        return sample;
    }

    std::array<Curve, VOWEL_WIDTHS.size()> vowel_;
    Curve voicing_;
    Curve breath_;
    Curve rough_;
    double effort_;
};

}  // namespace

std::unique_ptr<Instrument> makeInstrument(const Word& kind, Settings& settings) {
    if (kind.text == "noise") return std::make_unique<Noise>(settings);
    if (kind.text == "tone") return std::make_unique<Tone>(settings);
    if (kind.text == "string") return std::make_unique<String>(settings);
    if (kind.text == "throat") return std::make_unique<Throat>(settings);
    // Nothing is returned after this, so fail() has to leave by an exception.
    kind.fail("is not an instrument");
}

}  // namespace synth
