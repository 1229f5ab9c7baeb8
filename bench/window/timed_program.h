#pragma once

#include <string_view>
#include <vector>

#include "support/windowed_program.h"

namespace bench {

/// A program in a real window whose log also holds the lines of frame_log.cpp. Its sound is mixed
/// and thrown away. Times are in milliseconds, and what cannot be measured throws.
class TimedProgram : public support::WindowedProgram {
public:
    explicit TimedProgram(const support::Command& command);

    /// From the start of the process to the first frame shown after the line `cause`, if any.
    double timeToFirstFrame(std::string_view cause = {});
    /// From the last wake-up before the line `cause` to the first frame shown after `effect`.
    double timeBetween(std::string_view cause, std::string_view effect);
    /// From the first press of the mouse until the next frame is handed over.
    double timeFromPressToDrawing();
    /// The times on all lines that start with `what`.
    std::vector<double> timesOf(std::string_view what) const;

    /// The most resident memory so far.
    double peakMebibytes();
    /// The share of one core that all its threads use in the next few seconds.
    double processorPercent();

private:
    double firstTimeAfter(std::string_view cause, std::string_view what);
};

}  // namespace bench
