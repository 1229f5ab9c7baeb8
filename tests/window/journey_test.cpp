/*
 * Plays one session in the real program's window, once per renderer: from the start screen into a
 * match, twice into the pause menu, out to the start screen again and to a normal end. Input goes
 * in as clicks and key presses, and progress is read from the program's log. The program runs in
 * its own process, so the test waits for the log line of one step before it takes the next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "driver/spots.h"
#include "platform/color.h"
#include "support/eventually.h"
#include "support/windowed_program.h"

namespace {

using platform::Vec2;
using support::eventually;

// In a window of 600 x 400.
const driver::Spots START_SCREEN({167, 0, 266, 400});
// A match fills the window, while the start screen is a column in its middle: 167 + 266 + 167 =
// 600.
const driver::Spots MATCH({0, 0, 600, 400});

support::Command commandFor(const std::string& renderer) {
    support::Command command{GAME_PROGRAM, "--window", "600x400", "--verbose"};
    if (renderer == "software") command.emplace_back("--software");
    return command;
}

/// The real program, played with real clicks and keys.
class Journey : public testing::TestWithParam<std::string> {
protected:
    void click(Vec2 spot) { game.click(static_cast<int>(spot.x), static_cast<int>(spot.y)); }

    std::uint32_t colorAt(Vec2 spot) const {
        return game.screenshot().pixel(static_cast<int>(spot.x), static_cast<int>(spot.y));
    }

    // Looks only at what is logged so far, without waiting, and wants the whole line to match.
    bool hasLogged(const std::string& line) const {
        return std::ranges::count(game.log(), line) > 0;
    }

    /// Nothing tells when a fade or a dialog has come to rest, and until then a click may be lost
    /// or close the dialog again. So this goes on clicking, as a person would.
    bool chooseTwoPlayers() {
        constexpr std::chrono::milliseconds TIME_TO_SETTLE{500};
        return eventually([&] {
            for (const Vec2 spot : {START_SCREEN.play(), START_SCREEN.twoPlayers()}) {
                std::this_thread::sleep_for(TIME_TO_SETTLE);
                // Checked after the pause, which gives the previous click time to take effect, and
                // before the next click, which would otherwise land in the match.
                if (hasLogged("message LAUNCHER_PLAY PLAYER_VS_PLAYER")) return true;
                click(spot);
            }
            return false;
        });
    }

    support::WindowedProgram game{commandFor(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Program, Journey, testing::Values("gpu", "software"),
                         [](const auto& renderer) { return renderer.param; });

TEST_P(Journey, FromTheStartScreenIntoAMatchThroughThePauseMenuAndBack) {
    ASSERT_TRUE(game.awaitLog("renderer " + GetParam()));
    ASSERT_TRUE(game.awaitLog("message LAUNCHER_HIDE_WATCH"));
    game.setFocus(true);
    ASSERT_TRUE(chooseTwoPlayers());
    ASSERT_TRUE(game.awaitLog("message GAME_HIDE_WATCH"));

    game.pressKey("Escape");
    ASSERT_TRUE(game.awaitLog("event deactivate"));
    click(MATCH.menuMusic());
    ASSERT_TRUE(game.awaitLog("message GAME_SET_MUSIC false"));
    click(MATCH.menuContinue());
    ASSERT_TRUE(game.awaitLog("event activate"));

    game.pressKey("Menu");
    ASSERT_TRUE(game.awaitLog("event deactivate"));
    // Polled, since the picture may follow the log line late. The spot lies 20 pixels left of the
    // one that gets clicked, and comparing channels instead of an exact colour allows for shading.
    EXPECT_TRUE(eventually([&] {
        const auto face =
            platform::Color::of(colorAt({MATCH.menuContinue().x - 20, MATCH.menuContinue().y}));
        return face.green > face.red && face.green > face.blue;
    })) << "the green button is not to be seen";
    click(MATCH.menuExit());
    ASSERT_TRUE(game.awaitLog("message GAME_EXIT -1"));
    // The music was switched off in the match's menu, and the start screen must find it off.
    EXPECT_TRUE(game.awaitLog("message LAUNCHER_GET_MUSIC false"));

    game.close();
    EXPECT_EQ(game.process().wait(), 0);
}

}  // namespace
