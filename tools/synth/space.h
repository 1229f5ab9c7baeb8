#pragma once

#include "audio.h"
#include "settings.h"

namespace synth {

/// Two canyon walls that throw a sound to and fro, duller each time.
class Echo {
public:
    Echo() = default;
    explicit Echo(Settings& settings);

    void add(const Signal& input, Stereo& output) const;

private:
    double delay_ = 0.2;
    double feedback_ = 0.4;
    double tone_ = 2500;
};

/// The blur of countless small reflections.
class Reverb {
public:
    Reverb() = default;
    explicit Reverb(Settings& settings);

    void add(const Signal& input, Stereo& output) const;

private:
    double decay_ = 0.6;
    double tone_ = 5000;
};

}  // namespace synth
