#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "driver/spots.h"
#include "platform/headless/headless_device.h"
#include "platform/random.h"

namespace driver {

enum class Opponent { Person, Computer };

/// Plays the whole app on a headless device as a person would, through taps and keys only. It knows
/// where the app is from the stage's messages, and throws `std::runtime_error` when the app does
/// not get to where it should. The same seed plays the same matches.
class AppDriver {
public:
    /// Starts the app and waits for the start screen.
    explicit AppDriver(const platform::HeadlessConfig& config = {},
                       const app::Settings& settings = {});

    Spots spots() { return Spots(device.runtime().stageArea()); }
    /// Taps, and gives a dialog or a fade the time to finish.
    void tap(platform::Vec2 spot);
    void pressEscape();

    /// From the start screen to the frame at which the advert step begins.
    void choose(Opponent opponent);
    void awaitMatch();
    /// From the start screen into a match, where there is no advert.
    void startMatch(Opponent opponent);
    /// Taps both pads at random moments until the start screen is back. Returns the result code.
    std::string playToTheEnd();
    /// Leaves a running match through the pause menu.
    void leaveMatch();

    bool isInMatch() const { return isInMatch_; }
    bool isAdvertShown() { return device.stage().overlay().isShown(); }
    /// The data of the last such message since the device's records were cleared.
    std::optional<std::string> lastMessage(std::string_view name) const;

    platform::HeadlessDevice device;

private:
    void runUntil(const std::function<bool()>& condition, const std::string& goal);
    void awaitStartScreen();

    platform::Random timing_;
    bool isAtStartScreen_ = false;
    bool isInMatch_ = false;
    std::vector<platform::Subscription> listeners_;
};

}  // namespace driver
