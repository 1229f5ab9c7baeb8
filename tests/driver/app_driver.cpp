/*
 * Steers the app through taps and keys and follows it through three stage messages, which set the
 * flags for the start screen and the match. Each wait steps frames until a flag has the wanted
 * value, and throws after a fixed number of frames. The constructor returns only once the start
 * screen has settled, so the first call can tap at once.
 */
#include "driver/app_driver.h"

#include <algorithm>
#include <stdexcept>

namespace driver {
namespace {

constexpr int SETTLING_FRAMES = 10;
constexpr int PATIENCE_FRAMES = 300;
constexpr int MOST_TAPS_IN_A_MATCH = 20'000;
constexpr int LONGEST_GAP_BETWEEN_TAPS = 20;

}  // namespace

// The complement of the seed gives the taps a sequence of their own that still repeats with the
// seed.
AppDriver::AppDriver(const platform::HeadlessConfig& config, const app::Settings& settings)
    : device(config), timing_(~config.seed) {
    platform::HostStage& stage = device.stage();
    // Listening starts before the entry is added, so that no early message is missed.
    listeners_.push_back(stage.listen("LAUNCHER_HIDE_WATCH", [this] { isAtStartScreen_ = true; }));
    listeners_.push_back(stage.listen("GAME_HIDE_WATCH", [this] { isInMatch_ = true; }));
    listeners_.push_back(stage.listen("unload", [this] { isAtStartScreen_ = isInMatch_ = false; }));
    device.runtime().runEvent([&] { stage.addChild(app::makeEntry(device.runtime(), settings)); });
    awaitStartScreen();
}

void AppDriver::tap(platform::Vec2 spot) {
    device.tap(spot);
    device.frames(SETTLING_FRAMES);
}

void AppDriver::pressEscape() {
    device.pressKey(platform::KEY_ESCAPE);
    device.frames();
}

void AppDriver::choose(Opponent opponent) {
    tap(spots().play());
    if (opponent == Opponent::Computer) tap(spots().onePlayer());
    // This goes through device.tap, without settling frames, so that the wait below stops at the
    // first frame after the start screen is gone.
    device.tap(opponent == Opponent::Computer ? spots().playOnline() : spots().twoPlayers());
    runUntil([this] { return !isAtStartScreen_; }, "the advert step");
}

void AppDriver::awaitMatch() {
    runUntil([this] { return isInMatch_; }, "a match");
}

void AppDriver::startMatch(Opponent opponent) {
    choose(opponent);
    awaitMatch();
}

std::string AppDriver::playToTheEnd() {
    for (int taps = 0; isInMatch_; ++taps) {
        if (taps == MOST_TAPS_IN_A_MATCH) throw std::runtime_error("the match does not end");
        // A draw of 0.5 waits 1 + 10 = 11 frames. The leading 1 makes sure that time passes even
        // on a draw of 0.
        device.frames(1 + static_cast<int>(timing_.next() * LONGEST_GAP_BETWEEN_TAPS));
        device.tap(timing_.next() < 0.5 ? spots().leftPad() : spots().rightPad());
    }
    awaitStartScreen();
    // Throws if the match ended without a recorded GAME_EXIT message.
    return lastMessage("GAME_EXIT").value();
}

void AppDriver::leaveMatch() {
    pressEscape();
    device.tap(spots().menuExit());
    awaitStartScreen();
}

std::optional<std::string> AppDriver::lastMessage(std::string_view name) const {
    const auto& messages = device.messages();
    // Searches from the newest message back, so the first hit is the latest one.
    const auto last = std::ranges::find(messages.rbegin(), messages.rend(), name,
                                        &platform::HeadlessDevice::Message::name);
    return last == messages.rend() ? std::nullopt : std::optional(last->data);
}

void AppDriver::runUntil(const std::function<bool()>& condition, const std::string& goal) {
    // The condition is tested before the first frame and again after the last one allowed, so a
    // goal already reached costs no time.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == PATIENCE_FRAMES) throw std::runtime_error("the app did not get to " + goal);
        device.frames();
    }
}

void AppDriver::awaitStartScreen() {
    runUntil([this] { return isAtStartScreen_; }, "the start screen");
    // Lets the screen finish appearing before anything is tapped.
    device.frames(SETTLING_FRAMES);
}

}  // namespace driver
