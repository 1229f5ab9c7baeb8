/*
 * Plays the whole app on several kinds of machine and checks what a player would see, hear and
 * find again after a restart. The tests drive it by taps, keys and focus, then read pixels, track
 * volumes, sounds and messages. A restart builds the app anew over the same data folder, so the
 * switches and the level come back while the win counts start at nought.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/pixels.h"
#include "driver/app_driver.h"
#include "support/temporary_folder.h"

namespace driver {
namespace {

using platform::HeadlessConfig;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int TWO_SECONDS = 60;

struct Machine {
    std::string name;
    HeadlessConfig config;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// suffix from it, so a name may hold only letters, digits and underscores.
void PrintTo(const Machine& machine, std::ostream* out) {
    *out << machine.name;
}

class WholeApp : public testing::TestWithParam<Machine> {
protected:
    WholeApp() { restart(); }

    void restart() {
        HeadlessConfig config = GetParam().config;
        config.dataDir = dataFolder.path();
        // Each start takes the next seed, 1 and then 2, so the starts within a test differ but are
        // seeded alike in each run.
        config.seed = ++starts;
        // Ends the old app before the new one is made, so the two never share the folder.
        app.emplace(config);
    }

    Spots spots() { return app->spots(); }
    std::vector<double> music() { return app->device.runtime().audio().trackVolumes(); }

    /// Whether a tap on a pad that is still waiting for its player makes its click.
    bool padSounds(platform::Vec2 pad) {
        app->device.clearRecords();
        app->tap(pad);
        return !app->device.sounds().empty();
    }

    bool isMoving() {
        const auto look = [&] { return pixelsAbout(app->device, spots().leftPad(), 200); };
        const Pixels before = look();
        app->device.frames(5);
        return look() != before;
    }

    support::TemporaryFolder dataFolder;
    std::uint64_t starts = 0;
    std::optional<AppDriver> app;
};

INSTANTIATE_TEST_SUITE_P(
    On, WholeApp,
    testing::Values(Machine{"Window", {.screen = {1000, 640}, .window = true}},
                    Machine{"WindowWithoutGpu", {.gpu = false, .window = true}},
                    Machine{"UprightPhone", {.screen = {640, 1136}, .device = true}},
                    Machine{"SidewaysPhoneWithoutGpu",
                            {.screen = {1136, 640}, .device = true, .gpu = false}}),
    testing::PrintToStringParamName());

TEST_P(WholeApp, ATwoPlayerWinIsCountedOnTheStartScreenUntilTheAppEnds) {
    const Pixels blueNought = pixelsAbout(app->device, spots().blueCount());
    const Pixels redNought = pixelsAbout(app->device, spots().redCount());
    std::string result = "-1";
    // A match without a winner gives "-1" and is played again, up to ten matches in all.
    for (int match = 0; match < 10 && result == "-1"; ++match) {
        app->startMatch(Opponent::Person);
        result = app->playToTheEnd();
        EXPECT_EQ(app->lastMessage("GAME_GET_MODE"), "PLAYER_VS_PLAYER");
    }
    ASSERT_THAT(result, testing::AnyOf("0", "1"));
    EXPECT_EQ(app->lastMessage("LAUNCHER_SCORES"), result == "0" ? "1_0" : "0_1");
    // After a red win, "1", blue's nought must look untouched, and after a blue win it must not.
    EXPECT_EQ(pixelsAbout(app->device, spots().blueCount()) == blueNought, result == "1");
    EXPECT_EQ(pixelsAbout(app->device, spots().redCount()) == redNought, result == "0");

    restart();
    EXPECT_EQ(app->lastMessage("LAUNCHER_SCORES"), "0_0");
}

TEST_P(WholeApp, WinsAndLossesAgainstTheComputerMoveTheLevelAcrossRestarts) {
    int level = 25;
    std::set<std::string> results;
    const auto startAtLevel = [&] {
        app->startMatch(Opponent::Computer);
        EXPECT_EQ(app->lastMessage("LAUNCHER_LEVEL"), std::to_string(level));
    };
    // Goes on until both a win and a loss have been seen, or 40 matches are over.
    for (int match = 0; match < 40 && results.size() < 2; ++match) {
        startAtLevel();
        const std::string result = app->playToTheEnd();
        const std::string mode = app->lastMessage("GAME_GET_MODE").value();
        // The mode ends in a share after a colon: level 25 must give 0.25, give or take 0.01 and a
        // little rounding.
        EXPECT_NEAR(std::stod(mode.substr(mode.find(':') + 1)), level / 100.0, 0.0101);
        results.insert(result);
        // The shell's rule worked out again: from 25 a win leads to 26 and a loss to 23, with 1 as
        // the floor.
        level = std::max(1, level + (result == "2" ? 1 : -2));
        EXPECT_EQ(app->lastMessage("LAUNCHER_SCORES"), "0_0");
        // Restarts after every second match, so the level is carried both within a run and through
        // the store.
        if (match % 2 == 1) restart();
    }
    EXPECT_THAT(results, ElementsAre("2", "3"));
    restart();
    startAtLevel();
}

TEST_P(WholeApp, TheStartScreenDoesNotShowAgainOnceItIsCovered) {
    const platform::Vec2 wall = spots().wall();
    app->tap(spots().play());
    const Pixels dimmed = pixelsAbout(app->device, wall);
    app->device.tap(spots().twoPlayers());
    // Looks at each single frame until the game reports its start, as a flash back may last only
    // one.
    for (int frame = 0; !app->lastMessage("GAME_HIDE_WATCH"); ++frame) {
        ASSERT_LT(frame, TWO_SECONDS);
        app->device.frames();
        EXPECT_FALSE(pixelsAbout(app->device, wall) == dimmed) << frame;
    }
}

TEST_P(WholeApp, ThePauseMenuFreezesAndMutesTheMatchUntilItIsContinued) {
    app->startMatch(Opponent::Person);
    app->device.frames(TWO_SECONDS);
    EXPECT_THAT(music(), ElementsAre(1));
    const Pixels unpaused = pixelsAbout(app->device, spots().menuExit());

    app->pressEscape();
    EXPECT_NE(pixelsAbout(app->device, spots().menuExit()), unpaused);
    // Coming back into focus tells the game to go on, which alone would let it run behind the
    // menu; the shell answers with a new pause.
    app->device.setFocus(false);
    app->device.setFocus(true);
    // That pause comes from a timer, so it is given a frame to arrive.
    app->device.frames();
    EXPECT_FALSE(isMoving());
    EXPECT_THAT(music(), ElementsAre(0));
    EXPECT_FALSE(padSounds(spots().leftPad()));

    // The tap that closes the menu must not click a pad as well.
    EXPECT_FALSE(padSounds(spots().menuContinue()));
    app->device.frames(TWO_SECONDS);
    EXPECT_TRUE(isMoving());
    EXPECT_THAT(music(), ElementsAre(1));
    EXPECT_TRUE(padSounds(spots().leftPad()));
}

TEST_P(WholeApp, LosingFocusPausesAndMutes) {
    app->startMatch(Opponent::Person);
    app->device.frames(TWO_SECONDS);
    app->device.setFocus(false);
    EXPECT_FALSE(isMoving());
    EXPECT_THAT(music(), ElementsAre(0));
    app->device.setFocus(true);
    EXPECT_TRUE(isMoving());
}

TEST_P(WholeApp, AMenuShownBeforeTheGameHasStartedPausesItAndTakesTaps) {
    app->choose(Opponent::Person);
    app->device.frames();
    ASSERT_FALSE(app->isInMatch());
    app->pressEscape();
    app->awaitMatch();
    // Gives the pause that is sent again on the game's start time to arrive.
    app->device.frames();
    EXPECT_FALSE(isMoving());
    app->tap(spots().menuContinue());
    EXPECT_TRUE(isMoving());
}

TEST_P(WholeApp, TheSwitchesOfMenuAndStartScreenAreOneAndSurviveARestart) {
    app->startMatch(Opponent::Person);
    app->pressEscape();
    app->tap(spots().menuMusic());
    app->tap(spots().menuSound());
    app->tap(spots().menuContinue());
    app->device.frames(TWO_SECONDS);
    EXPECT_THAT(music(), ElementsAre(0));
    EXPECT_FALSE(padSounds(spots().leftPad()));

    restart();
    EXPECT_EQ(app->lastMessage("LAUNCHER_GET_MUSIC"), "false");
    EXPECT_EQ(app->lastMessage("LAUNCHER_GET_SOUND"), "false");
    // Turns only the music back on, to show that the two switches are stored apart.
    app->tap(spots().musicSwitch());
    app->startMatch(Opponent::Person);
    app->device.frames(TWO_SECONDS);
    EXPECT_THAT(music(), ElementsAre(1));
    EXPECT_FALSE(padSounds(spots().leftPad()));

    app->pressEscape();
    app->tap(spots().menuSound());
    app->pressEscape();
    EXPECT_TRUE(padSounds(spots().rightPad()));
}

TEST_P(WholeApp, LeavingThroughTheMenuCountsNothingAndLeavesNothingBehind) {
    // Counts what a match could leave behind: listeners, timers, textures and children of the
    // stage.
    const auto holdings = [&] {
        return std::array{app->device.listenerCount(), app->device.timerCount(),
                          app->device.textureCount(), app->device.stage().children().size()};
    };
    const auto before = holdings();
    for (const Opponent opponent : {Opponent::Person, Opponent::Computer, Opponent::Computer}) {
        app->startMatch(opponent);
        app->tap(spots().leftPad());
        EXPECT_NE(holdings(), before);
        app->leaveMatch();
        EXPECT_EQ(holdings(), before);
        EXPECT_THAT(music(), IsEmpty());
    }
    // "-1" is neither a win nor a loss, so the counts and the level stay as they were.
    EXPECT_EQ(app->lastMessage("GAME_EXIT"), "-1");
    EXPECT_EQ(app->lastMessage("LAUNCHER_SCORES"), "0_0");
    EXPECT_EQ(app->lastMessage("LAUNCHER_LEVEL"), "25");
}

TEST(AModuleAlone, StartsWithNobodyToAnswerIt) {
    for (const auto& [module, started] :
         {std::pair("game", "GAME_HIDE_WATCH"), std::pair("launcher", "LAUNCHER_HIDE_WATCH")}) {
        platform::HeadlessDevice device({.window = true});
        device.stage().addChild(app::makeEntry(device.runtime(), {.module = module}));
        device.frames(2);
        const auto names = testing::Field(&platform::HeadlessDevice::Message::name, started);
        EXPECT_THAT(device.messages(), testing::Contains(names));
        EXPECT_EQ(device.stage().size().width, module == std::string("game") ? 960 : 426);
        // No shell listens here, so the question gets no answer.
        EXPECT_EQ(device.stage().ask("LAUNCHER_SEND_LEVEL", "LAUNCHER_LEVEL"), std::nullopt);
    }
}

TEST(LostGpu, ThePauseMenuStaysOnTop) {
    AppDriver app;
    app.startMatch(Opponent::Person);
    app.pressEscape();
    const Pixels button = pixelsAbout(app.device, app.spots().menuExit());
    app.device.loseGpu();
    // One frame lets the shell lift the menu above the game, which lies on the stage itself when
    // there is no GPU.
    app.device.frames();
    EXPECT_EQ(pixelsAbout(app.device, app.spots().menuExit()), button);
}

}  // namespace
}  // namespace driver
