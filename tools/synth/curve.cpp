/*
 * Finds the first point later than the given time by binary search and interpolates from the one
 * before it.
 */
#include "curve.h"

#include <algorithm>
#include <cmath>

namespace synth {

double Curve::at(double time) const {
    // Strictly later, so the divisor below is never zero and the last of several points at one
    // time wins.
    const auto after = std::ranges::upper_bound(points_, time, {}, &Point::time);
    if (after == points_.begin()) return after->value;
    if (after == points_.end()) return last().value;
    const Point& before = *std::prev(after);
    return std::lerp(before.value, after->value,
                     (time - before.time) / (after->time - before.time));
}

}  // namespace synth
