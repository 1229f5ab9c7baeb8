/*
 * Drives the pause menu with keys and taps on a headless device, with a fake game behind it. The
 * menu appears at once, but the game is paused by a timer that needs the clock to advance, and
 * several tests work in the gap between the two. They read the screen for what is visible and the
 * recorded messages for what the game is told.
 */
#include "shell/shell_fixture.h"

namespace shell {
namespace {

using platform::KEY_ESCAPE;
using platform::Vec2;
using Message = platform::HeadlessDevice::Message;
using testing::ElementsAre;

// On a stage of 960 x 640.
constexpr Vec2 CONTINUE{390, 240};
constexpr Vec2 EXIT{570, 240};
constexpr Vec2 MUSIC{390, 410};
constexpr Vec2 SOUND{570, 410};

class PauseMenuTest : public ShellTest {
protected:
    void SetUp() override { start(); }

    // Looks at the centre of the 960 x 640 stage, where the fake game shows its own colour unless
    // something covers it.
    bool isMenuSeen() { return device->screenshot().pixel(480, 320) != FakeModule::COLOR; }

    // Also lets the delayed pause take place. Tests that need the moment before it call the device
    // directly.
    void pressKey(int key) {
        device->pressKey(key);
        device->advance(1);
    }

    std::vector<Message> messagesOfTap(Vec2 position) {
        // Drops earlier records, so the result holds just what this tap has caused.
        device->clearRecords();
        device->tap(position);
        return device->messages();
    }
};

TEST_F(PauseMenuTest, PausesAboveTheGameUntilContinued) {
    startMatch();
    pressKey('P');
    EXPECT_FALSE(isMenuSeen());

    device->pressKey(platform::KEY_MENU);
    EXPECT_TRUE(isMenuSeen());
    // The menu is visible here while the pause is still to come.
    EXPECT_FALSE(isPaused());
    device->advance(1);
    EXPECT_TRUE(isPaused());

    EXPECT_THAT(messagesOfTap(CONTINUE), ElementsAre(Message{"MENU_HIDE", ""}));
    device->advance(1);
    EXPECT_FALSE(isMenuSeen());
    EXPECT_FALSE(isPaused());
    // The tap on the menu must not reach the game underneath.
    EXPECT_EQ(module.lock()->clicks, 0);
}

// The second press comes before the pause of the first has taken effect. Both messages are still
// delivered, and their order matters: ending with "activate" leaves the game running.
TEST_F(PauseMenuTest, TwoQuickPressesLeaveTheGameRunning) {
    startMatch();
    device->pressKey(KEY_ESCAPE);
    device->clearRecords();
    pressKey(KEY_ESCAPE);
    EXPECT_THAT(device->messages(),
                ElementsAre(Message{"deactivate", ""}, Message{"activate", ""}));
}

TEST_F(PauseMenuTest, StaysPausedWhenTheAppComesBackToTheFront) {
    startMatch();
    pressKey(KEY_ESCAPE);
    // Regaining the focus would normally wake the app, but the open menu has to keep it paused.
    device->setFocus(false);
    device->setFocus(true);
    device->advance(1);
    EXPECT_TRUE(isPaused());
}

// The menu opens before the game has started, so the pause must also apply to a game that arrives
// later, and the game must not cover the menu.
TEST_F(PauseMenuTest, AGameThatStartsBehindTheMenuIsPausedAndStaysBehind) {
    reachGameFrame();
    pressKey(KEY_ESCAPE);
    device->frames();
    device->advance(1);
    EXPECT_TRUE(isPaused());
    EXPECT_TRUE(isMenuSeen());
}

TEST_F(PauseMenuTest, AMenuShownBeforeTheGameReportsInLiesBeneathTheIndicator) {
    config.GameBytes = fake("GAME_STARTED");
    // SetUp has already started the app with the usual game, so it starts again to take up the
    // changed configuration.
    start();
    reachGameFrame();
    pressKey(KEY_ESCAPE);
    EXPECT_TRUE(watch());
    device->frames(3);
    EXPECT_TRUE(watch());

    // The indicator lies on top until the game sends this message; then the menu beneath it comes
    // to light, with the game paused.
    send("GAME_HIDE_WATCH");
    device->frames();
    EXPECT_TRUE(isMenuSeen());
    EXPECT_TRUE(isPaused());
}

TEST_F(PauseMenuTest, APendingPauseEndsWithTheMatch) {
    startMatch();
    device->pressKey(KEY_ESCAPE);
    EXPECT_THAT(messagesOfTap(EXIT),
                ElementsAre(Message{"GAME_EXIT", "-1"}, Message{"unload", ""}));
    device->clearRecords();
    // Time enough for the pending pause to fire, but no "deactivate" may follow once the match is
    // over.
    device->frames(2);
    EXPECT_THAT(device->messages(), ElementsAre(Message{"LAUNCHER_HIDE_WATCH", ""}));
}

TEST_F(PauseMenuTest, TheSwitchesStartFromTheStoredSettingsAtEveryShowing) {
    // Stored as off before the menu is first shown, so the first tap on the sound switch turns it
    // on, whereas music starts as on.
    send("LAUNCHER_SET_SOUND", "false");
    startMatch();
    pressKey(KEY_ESCAPE);
    EXPECT_THAT(messagesOfTap(MUSIC), ElementsAre(Message{"GAME_SET_MUSIC", "false"}));
    EXPECT_THAT(messagesOfTap(SOUND), ElementsAre(Message{"GAME_SET_SOUND", "true"}));
    EXPECT_THAT(messagesOfTap(SOUND), ElementsAre(Message{"GAME_SET_SOUND", "false"}));

    pressKey(KEY_ESCAPE);
    // Changes the setting while the menu is hidden. The menu had left music off; a tap that now
    // sends "false" shows that it has read the new value.
    send("GAME_SET_MUSIC", "true");
    pressKey(KEY_ESCAPE);
    EXPECT_THAT(messagesOfTap(MUSIC), ElementsAre(Message{"GAME_SET_MUSIC", "false"}));
}

TEST_F(PauseMenuTest, FitsTheStageAlsoAfterAResizeWhileHidden) {
    startMatch();
    pressKey(KEY_ESCAPE);
    // The menu's container is the topmost child of the stage, and its first child is the part that
    // is scaled. The cast relies on that order.
    const auto menu =
        static_cast<platform::Container&>(*stage().children().back()).children().at(0);
    const auto placement = [&] {
        return std::array{menu->x(), menu->y(), menu->scaleX(), menu->scaleY()};
    };
    device->resize({1280, 720});
    // The scale is the shorter side divided by 640: 720 / 640 is 1.125. The scaled square is 720
    // wide, which leaves (1280 - 720) / 2 = 280 at the left.
    EXPECT_THAT(placement(), ElementsAre(280, 0, 1.125, 1.125));

    pressKey(KEY_ESCAPE);
    device->resize({320, 480});
    pressKey(KEY_ESCAPE);
    // Here 320 / 640 gives 0.5 and (480 - 320) / 2 = 80 above. The size changed while the menu was
    // hidden, so it has to be fitted when shown again.
    EXPECT_THAT(placement(), ElementsAre(0, 80, 0.5, 0.5));
}

}  // namespace
}  // namespace shell
