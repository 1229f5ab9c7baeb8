#pragma once

#include <vector>

namespace synth {

/// A value over time: straight lines between points, level before the first and after the last.
class Curve {
public:
    struct Point {
        double time;
        double value;
    };

    explicit Curve(double start_value, double start_time = 0)
        : points_{{start_time, start_value}} {}

    /// `point` must not be earlier than `last()`.
    void add(Point point) { points_.push_back(point); }
    const Point& last() const { return points_.back(); }
    double at(double time) const;

private:
    std::vector<Point> points_;
};

}  // namespace synth
