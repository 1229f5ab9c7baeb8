/*
 * Adds echo and reverb to a stereo mix. Both scatter the input first, then send it round delay
 * paths that feed each other, each crossing costing some level and treble. They add to the output,
 * which must be at least as long as the input, and they stop where the input stops, so a tail
 * needs silence to ring into.
 */
#include "space.h"

#include <array>
#include <utility>

#include "filters.h"

namespace synth {
namespace {

// Lengths in samples, all prime so that no two reflections keep falling together.
constexpr std::array<std::size_t, 4> SCATTER_LENGTHS{113, 167, 281, 409};
constexpr std::array<std::size_t, 8> PATH_LENGTHS{1021, 1277, 1523, 1787, 2053, 2393, 2741, 3119};

/// Smears a signal in time, like a rough wall, and leaves its spectrum alone.
Signal scatter(Signal signal) {
    // Has to be the same in both places below for the spectrum to stay level, and under 1 for the
    // smear to die away. A lone 1 leaves a line as -0.6, then 0.64, then 0.384, one line length
    // apart.
    constexpr double SPREAD = 0.6;
    for (const std::size_t length : SCATTER_LENGTHS) {
        DelayLine line(length);
        for (double& sample : signal) {
            const double late = line.read(length);
            const double fed = sample + SPREAD * late;
            line.write(fed);
            sample = late - SPREAD * fed;
        }
    }
    return signal;
}

/// One way across the space.
class Path {
public:
    Path(std::size_t length, double gain, double tone)
        : length_(length), gain_(gain), line_(length), air_(tone) {}

    // Gain and softening apply on entry, so each crossing counts them once.
    void send(double sample) { line_.write(gain_ * air_.pass(sample)); }
    double arriving() const { return line_.read(length_); }

private:
    std::size_t length_;
    double gain_;
    DelayLine line_;
    Softener air_;
};

/// Hands each path some of what arrives on all the others, neither gaining nor losing energy.
void reflect(std::vector<Path>& paths, double input) {
    double total = 0;
    for (const Path& path : paths) total += path.arriving();
    // For eight paths this is a quarter of the total. A lone 1 on the first path sends 0.75 to the
    // second and -0.25 to the other seven, whose squares again add up to 1.
    const double shared = 2 * total / static_cast<double>(paths.size());
    double handed_on = paths.back().arriving();
    // Each path is sent what arrived on the one before it, and the first what arrived on the last.
    // The exchange saves a path's arrival before `send` writes to it.
    for (Path& path : paths) path.send(input + std::exchange(handed_on, path.arriving()) - shared);
}

}  // namespace

Echo::Echo(Settings& settings) {
    delay_ = settings.number("delay", delay_, {0.01, 2});
    // Kept below 1 so that the echoes die out.
    feedback_ = settings.number("feedback", feedback_, {0, 0.9});
    tone_ = settings.number("tone", tone_, HERTZ);
}

void Echo::add(const Signal& input, Stereo& output) const {
    constexpr double CROSSTALK = 0.45;
    Path out(toSamples(delay_), 1, tone_);
    Path back(toSamples(delay_), feedback_, tone_);
    const Signal scattered = scatter(input);
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Both arrivals are read before either path is written, so the two walls answer the same
        // moment.
        const double left = out.arriving(), right = back.arriving();
        // Feedback acts once here and once as the gain of `back`. At 0.4, ignoring tone and
        // scatter, a sound of 1 arrives left at 1, right at 0.4, then left at 0.16.
        out.send(scattered[i] + feedback_ * right);
        back.send(left);
        output.left[i] += left + CROSSTALK * right;
        output.right[i] += right + CROSSTALK * left;
    }
}

Reverb::Reverb(Settings& settings) {
    decay_ = settings.number("decay", decay_, SECONDS);
    tone_ = settings.number("tone", tone_, HERTZ);
}

void Reverb::add(const Signal& input, Stereo& output) const {
    constexpr double PATH_LEVEL = 0.5;
    std::vector<Path> paths;
    paths.reserve(PATH_LENGTHS.size());
    for (const std::size_t length : PATH_LENGTHS) {
        // The gain follows from the path's own length, so long and short paths fade at the same
        // pace.
        paths.emplace_back(length, decayed(toSeconds(length), decay_), tone_);
    }
    const Signal scattered = scatter(input);
    for (std::size_t i = 0; i < input.size(); ++i) {
        // Even paths are heard on the left and odd ones on the right, though `reflect` mixes all
        // eight.
        for (std::size_t p = 0; p < paths.size(); ++p) {
            (p % 2 == 0 ? output.left : output.right)[i] += PATH_LEVEL * paths[p].arriving();
        }
        reflect(paths, scattered[i]);
    }
}

}  // namespace synth
