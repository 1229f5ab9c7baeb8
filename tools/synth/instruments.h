#pragma once

#include <memory>
#include <span>

#include "contour.h"

namespace synth {

/// A model of something that makes a sound.
class Instrument {
public:
    virtual ~Instrument() = default;

    /// One sample for each moment (there is at least one). The caller applies their level.
    virtual Signal play(std::span<const Moment> moments, Random& random) const = 0;
};

/// `kind` is noise, tone, string or throat.
std::unique_ptr<Instrument> makeInstrument(const Word& kind, Settings& settings);

}  // namespace synth
