/*
 * Runs a program with the frame log preloaded and derives its figures from the logged lines and
 * from the system's accounts of the process. The durations rest on firstTimeAfter, which waits
 * until the wanted line has been written. Memory and processor time are asked of the live process,
 * so they must be read before it ends. Logged times are subtracted from each other and from the
 * process's start time, so all must come from the same clock.
 */
#include "timed_program.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include "support/eventually.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The returned test keeps only a view, so the text must outlive it. An empty text matches any
// line, which is how an empty cause means "from the beginning".
auto startsWith(std::string_view start) {
    return [start](const std::string& line) { return line.starts_with(start); };
}

// For "shown 1234.567" this parses " 1234.567"; stod skips the leading space.
double timeOn(const std::string& line) {
    return std::stod(line.substr(line.find(' ')));
}

// The clock of a process adds up the time of all its threads.
Milliseconds processorTime(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the program has ended");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

}  // namespace

TimedProgram::TimedProgram(const support::Command& command)
    : WindowedProgram(command, {"LD_PRELOAD=" FRAME_LOG, "SDL_AUDIODRIVER=dummy"}) {}

double TimedProgram::timeToFirstFrame(std::string_view cause) {
    const Milliseconds start = process().startTime().time_since_epoch();
    return firstTimeAfter(cause, "shown") - start.count();
}

double TimedProgram::timeBetween(std::string_view cause, std::string_view effect) {
    // Waiting for the effect first means that one pass over the log is then enough to find the
    // cause.
    const double shown = firstTimeAfter(effect, "shown");
    // Holds the latest wake-up seen so far. With wake-ups at 100 and 133, then the cause, and a
    // frame shown at 180, the result is 47.
    double wakeUp = 0;
    for (const std::string& line : log()) {
        if (line.starts_with(cause)) return shown - wakeUp;
        if (line.starts_with("wake") || line.starts_with("press")) wakeUp = timeOn(line);
    }
    throw std::runtime_error("no line \"" + std::string(cause) + '"');
}

double TimedProgram::timeFromPressToDrawing() {
    const double drawn = firstTimeAfter("press", "draw");
    // firstTimeAfter has already found a press, so there is a front element.
    return drawn - timesOf("press").front();
}

std::vector<double> TimedProgram::timesOf(std::string_view what) const {
    std::vector<double> times;
    for (const std::string& line : log()) {
        if (line.starts_with(what)) times.push_back(timeOn(line));
    }
    return times;
}

double TimedProgram::peakMebibytes() {
    constexpr double KIBIBYTES_PER_MEBIBYTE = 1024;
    std::ifstream status("/proc/" + std::to_string(process().id()) + "/status");
    for (std::string word; status >> word;) {
        // VmHWM is the peak resident size, given in kibibytes: 51200 becomes 50. An ended process
        // has no such entry, so the loop runs out and the method throws.
        if (word == "VmHWM:" && status >> word) return std::stod(word) / KIBIBYTES_PER_MEBIBYTE;
    }
    throw std::runtime_error("the program has ended");
}

double TimedProgram::processorPercent() {
    constexpr auto SPAN = 2s;
    const Milliseconds before = processorTime(process().id());
    std::this_thread::sleep_for(SPAN);
    // 40 ms of processor time in the 2 seconds gives 2; two threads that are busy throughout give
    // 200.
    return 100 * (processorTime(process().id()) - before) / SPAN;
}

// Finds the first line that starts with the cause, then the first one from there on that starts
// with `what`. The log is read anew on each attempt, and a missing cause simply leads to another
// attempt until eventually() gives up.
double TimedProgram::firstTimeAfter(std::string_view cause, std::string_view what) {
    double time = 0;
    const bool isLogged = support::eventually([&] {
        const auto lines = log();
        const auto from = std::ranges::find_if(lines, startsWith(cause));
        const auto line = std::find_if(from, lines.end(), startsWith(what));
        if (line != lines.end()) time = timeOn(*line);
        return line != lines.end();
    });
    if (!isLogged) throw std::runtime_error("no frame after \"" + std::string(cause) + '"');
    return time;
}

}  // namespace bench
