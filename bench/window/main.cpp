// Measures the program in a real window, beside a bare SDL window. See docs/speed.md.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "driver/spots.h"
#include "timed_program.h"
#include "window_size.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using platform::Vec2;

// With an odd count the median is a value that was really measured.
constexpr int STARTS = 15;
constexpr int VISITS = 3;
constexpr double FRAME_MILLISECONDS = 1000.0 / 30;
constexpr std::string_view START_SCREEN_IS_UP = "message LAUNCHER_HIDE_WATCH";

// Integer division: 640 * 2 / 3 gives 426, which leaves a margin of (960 - 426) / 2.0 = 267 pixels
// on the left.
constexpr int UPRIGHT_WIDTH = WINDOW.height * 2 / 3;
const driver::Spots START_SCREEN({(WINDOW.width - UPRIGHT_WIDTH) / 2.0, 0, UPRIGHT_WIDTH,
                                  WINDOW.height});
const driver::Spots MATCH(platform::rectOf(WINDOW));

// The size is passed as "960x640", so the window matches the one that the spots are computed for.
const support::Command GAME{GAME_PROGRAM, "--verbose", "--window",
                            std::to_string(WINDOW.width) + "x" + std::to_string(WINDOW.height)};

/// One value from each run.
class Samples {
public:
    // Inserting at the upper bound keeps the values sorted, which median() relies on.
    void add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }
    // Index 7 of 15 values, or 1 of 3. An even count takes the upper of the middle two, and at()
    // throws when there are none.
    double median() const { return values_.at(values_.size() / 2); }

private:
    std::vector<double> values_;
};

struct Figures {
    Samples bareStart, start, matchStart, tapDelay;
    Samples bareMemory, matchMemory;
    Samples resting, paused, minimised;
    double ticksPerSecond = 0;
};

/// Longer than any dialog takes to open or close.
void settle() {
    std::this_thread::sleep_for(1s);
}

// Moves the pointer to the spot first, then holds the button for a tenth of a second.
void click(TimedProgram& game, Vec2 spot) {
    game.movePointer(static_cast<int>(spot.x), static_cast<int>(spot.y));
    // The press must not be credited with the frame that shows the pointer's arrival.
    std::this_thread::sleep_for(200ms);
    game.xdotool({"mousedown", "1", "sleep", "0.1", "mouseup", "1"});
}

/// The two take turns, so that whatever else the machine is doing slows both alike.
void measureStarts(Figures& figures) {
    TimedProgram(GAME).timeToFirstFrame();  // fills the disk's and the driver's caches
    for (int run = 0; run < STARTS; ++run) {
        // The temporary is destroyed at the end of the statement, before the bare window is
        // started.
        figures.start.add(TimedProgram(GAME).timeToFirstFrame(START_SCREEN_IS_UP));
        TimedProgram bare({BARE_WINDOW});
        figures.bareStart.add(bare.timeToFirstFrame());
        figures.bareMemory.add(bare.peakMebibytes());
    }
}

// Expects a freshly started game and leaves it with the match requested, which is where visitMatch
// takes over.
void visitStartScreen(TimedProgram& game, Figures& figures) {
    game.timeToFirstFrame(START_SCREEN_IS_UP);
    game.setFocus(true);
    settle();
    // Measured before the first click, while nothing but the start screen is up.
    figures.resting.add(game.processorPercent());
    click(game, START_SCREEN.play());
    // This reads the first press in the log, so the click on play has to be the first one of the
    // run.
    figures.tapDelay.add(game.timeFromPressToDrawing());
    settle();
    click(game, START_SCREEN.twoPlayers());
}

// The first line also serves as the wait: timeBetween returns only when a frame has been shown
// after the match's message, so the taps that follow reach the match.
void visitMatch(TimedProgram& game, Figures& figures) {
    figures.matchStart.add(game.timeBetween("message LAUNCHER_PLAY", "message GAME_HIDE_WATCH"));
    for (const Vec2 pad : {MATCH.leftPad(), MATCH.rightPad(), MATCH.leftPad()}) {
        settle();
        click(game, pad);
    }
    game.pressKey("Escape");
    settle();
    figures.paused.add(game.processorPercent());
    game.pressKey("Escape");
    game.minimise();
    settle();
    figures.minimised.add(game.processorPercent());
    // Read last, because the peak then covers the whole visit.
    figures.matchMemory.add(game.peakMebibytes());
}

// Counts intervals, not ticks. With 330 ticks logged, the first 30 are skipped and 299 intervals
// lie between ticks 30 and 329; if they take 9.967 seconds, the rate is 30.
double measureTickRate() {
    constexpr std::size_t WARMING_UP = 30;
    TimedProgram counter({TICK_COUNTER});
    std::this_thread::sleep_for(11s);
    const auto ticks = counter.timesOf("tick");
    // The log is in milliseconds, the rate in seconds.
    const double seconds = (ticks.back() - ticks.at(WARMING_UP)) / 1000;
    return static_cast<double>(ticks.size() - 1 - WARMING_UP) / seconds;
}

Figures measure() {
    Figures figures;
    measureStarts(figures);
    for (int run = 0; run < VISITS; ++run) {
        // A new process for each visit, so that the log and the peak memory start afresh.
        TimedProgram game(GAME);
        visitStartScreen(game, figures);
        visitMatch(game, figures);
    }
    figures.ticksPerSecond = measureTickRate();
    return figures;
}

// Both limits are inclusive. The verdict is only printed: a missed limit does not change the exit
// status.
void printRow(const char* what, double value, double least, double most) {
    const char* verdict = value >= least && value <= most ? "met" : "MISSED";
    std::printf("%-52s %7.2f   %5g to %-5g %s\n", what, value, least, most, verdict);
}

void print(const Figures& figures) {
    const double bareStart = figures.bareStart.median();
    const double bareMemory = figures.bareMemory.median();
    std::printf("A bare window: first frame after %.0f ms, %.0f MiB\n", bareStart, bareMemory);
    // Dividing by the bare start takes out the machine's speed: 300 ms against 200 ms is 1.5,
    // which is just met.
    printRow("start to start screen, in bare starts", figures.start.median() / bareStart, 0, 1.5);
    printRow("peak memory over the bare window's, MiB", figures.matchMemory.median() - bareMemory,
             0, 80);
    printRow("LAUNCHER_PLAY to the match, in bare starts", figures.matchStart.median() / bareStart,
             0, 1);
    printRow("ticks per second", figures.ticksPerSecond, 29.7, 30.3);
    printRow("resting on the start screen, % of a core", figures.resting.median(), 0, 2);
    printRow("paused, % of a core", figures.paused.median(), 0, 2);
    printRow("minimised in a match, % of a core", figures.minimised.median(), 0, 2);
    // A frame lasts 33.3 ms, so a delay of 20 ms counts as 0.6.
    printRow("tap to its effect, in frames", figures.tapDelay.median() / FRAME_MILLISECONDS, 0, 1);
}

}  // namespace
}  // namespace bench

int main() {
    // The measuring code throws when it can't get a figure. As everything is measured before the
    // first row is printed, a failure leaves no partial table.
    try {
        bench::print(bench::measure());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
