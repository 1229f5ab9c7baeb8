#pragma once

#include <memory>
#include <vector>

#include "filters.h"
#include "instruments.h"
#include "notation.h"

namespace synth {

/// Where a voice sits in the mix: -1 is left and 1 right; the sends are fractions of its level.
struct Placement {
    double pan;
    double echo;
    double reverb;
};

/// An instrument, the way it is played and coloured, and its notes.
class Voice {
public:
    Voice(const Word& kind, Settings& settings);

    const Manner& manner() const { return manner_; }
    const Placement& placement() const { return placement_; }
    void add(const Note& note) { notes_.push_back(note); }
    /// The voice's whole track, whose peak is the voice's `gain`.
    Signal render(std::size_t length, Random random) const;

private:
    struct Resonance {
        Filter filter;
        double boost;
    };

    void play(Note note, Signal& track, Random& random) const;
    void saturate(Signal& track) const;
    void colour(Signal& track) const;

    std::unique_ptr<Instrument> instrument_;
    Contour contour_;
    Manner manner_;
    Placement placement_;
    double gain_;
    double loose_;
    double drive_;
    double highpass_;
    double lowpass_;
    std::vector<Resonance> body_;
    std::vector<Note> notes_;
};

}  // namespace synth
