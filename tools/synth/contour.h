#pragma once

#include <vector>

#include "audio.h"
#include "note.h"
#include "random.h"
#include "settings.h"

namespace synth {

/// The state of a note at one sample.
struct Moment {
    double time;
    double pitch;
    double level;
};

/// How a note's pitch and level move: the part of playing that all instruments share.
class Contour {
public:
    explicit Contour(Settings& settings);

    /// One moment for each sample, from silence to the end of the release.
    std::vector<Moment> trace(const Note& note, Random& random) const;

private:
    std::vector<Moment> keyMoments(const Note& note, std::size_t count, Random& random) const;
    Moment momentAt(double time, const Note& note, double sway, double drift) const;
    double envelope(double time, double duration) const;

    Curve pitch_;
    Curve bend_;
    Curve vibrato_;
    Curve tremolo_;
    Curve rate_;
    Curve level_;
    double wander_;
    double attack_;
    double decay_;
    double release_;
};

}  // namespace synth
