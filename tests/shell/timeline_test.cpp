/*
 * Checks which frame the shell rests on, what it shows there and what it cleans up when a module
 * goes. The tests move by the fixture's messages and frame steps, then read the stage, the
 * screenshot or the device's counters. Where something must return to its former state, the test
 * takes a baseline first and compares at the end.
 */
#include "shell/shell_fixture.h"

namespace shell {
namespace {

using TimelineTest = ShellTest;

TEST_F(TimelineTest, ThePreloaderFillsAndStepsOnWhenAllIsLoaded) {
    progress = {0, 200};
    start();
    const auto preloader =
        std::dynamic_pointer_cast<platform::TimelineClip>(timeline->children().at(0));
    const auto barAt = [&](int x) { return device->screenshot().pixel(x, 320); };
    // Both points are sampled while nothing is loaded, to give the colours of an empty bar.
    const auto emptyLeft = barAt(400);
    const auto emptyRight = barAt(560);

    // Just over half is loaded, so the bar must have passed x = 400 but not reached x = 560.
    // Several frames run to show that the preloader rests there.
    device->runtime().setLoadProgress({101, 200});
    device->frames(3);
    EXPECT_EQ(frame(), ShellTimeline::PRELOADER_FRAME);
    EXPECT_EQ(preloader->currentFrame(), 52);
    EXPECT_NE(barAt(400), emptyLeft);
    EXPECT_EQ(barAt(560), emptyRight);

    // More than the total, 201 of 200, must still end on the last frame and step on.
    device->runtime().setLoadProgress({201, 200});
    device->frames();
    EXPECT_EQ(preloader->currentFrame(), preloader->totalFrames());
    EXPECT_EQ(frame(), ShellTimeline::LAUNCHER_FRAME);
}

TEST_F(TimelineTest, RestsAtEachModuleAndLeavesNothingOfItBehind) {
    start();
    EXPECT_EQ(frame(), ShellTimeline::LAUNCHER_FRAME);
    device->frames(10);
    const auto listeners = device->listenerCount();
    // Copied, because the fixture's own pointer moves on to the game when that loads.
    const auto launcher = module;

    startMatch();
    EXPECT_TRUE(launcher.expired());
    const auto game = module;
    device->pressKey(platform::KEY_ESCAPE);
    device->frames(10);
    EXPECT_EQ(frame(), ShellTimeline::GAME_FRAME);
    device->pressKey(platform::KEY_ESCAPE);

    bool wasLoadedAtUnload = false;
    auto unloading = stage().listen("unload", [&] { wasLoadedAtUnload = game.lock()->stage(); });
    // The exit is sent from inside an event: the game must outlive the dispatch and be gone once
    // the event has ended.
    device->runtime().runEvent([&] {
        stage().dispatch("GAME_EXIT", "0");
        EXPECT_FALSE(game.expired()) << "the sender is still running";
    });
    // The test's own listener goes before the listeners are counted below.
    unloading.reset();
    EXPECT_TRUE(wasLoadedAtUnload);
    EXPECT_TRUE(game.expired());
    // The watch is one of the two, so the root that the game put on the stage has gone too.
    EXPECT_EQ(stage().children().size(), 2);
    EXPECT_TRUE(watch());

    device->frames(10);
    EXPECT_EQ(device->listenerCount(), listeners);
    EXPECT_EQ(device->timerCount(), 0);
}

TEST_F(TimelineTest, TheIndicatorLiesSidewaysOnlyWhereTheLauncherDoes) {
    const struct {
        platform::HeadlessConfig setup;
        double atLauncher;
    } cases[] = {
        {{.screen = {960, 640}, .device = true}, -90},
        {{.screen = {640, 640}, .device = true}, 0},
        {{.screen = {960, 640}, .window = true}, 0},
    };
    // Each case starts a fresh device. Only the wide device screen turns the watch at the
    // launcher; the square screen and the window leave it upright.
    for (const auto& [setup, atLauncher] : cases) {
        start(setup);
        ASSERT_TRUE(watch());
        EXPECT_DOUBLE_EQ(watch()->rotation(), atLauncher);
        reachGameFrame();
        ASSERT_TRUE(watch());
        EXPECT_EQ(watch()->rotation(), 0);
        EXPECT_EQ(watch()->x(), setup.screen.width / 2);
        EXPECT_EQ(watch()->y(), setup.screen.height / 2);
        EXPECT_EQ(stage().children().size(), 2) << "the advert frame's indicator is gone";
        device->frames();
        EXPECT_FALSE(watch());
    }
}

TEST_F(TimelineTest, InAWindowTheStartScreenIsUprightAndTheRestWide) {
    start({.screen = {900, 600}, .window = true});
    EXPECT_EQ(stage().size(), platform::Size(400, 600));
    reachAdvertFrame();
    EXPECT_EQ(stage().size(), platform::Size(900, 600));
    // The first frame reaches the game's place in the timeline and the second starts the game, so
    // the exit comes from a running match.
    device->frames(2);
    send("GAME_EXIT", "-1");
    EXPECT_EQ(stage().size(), platform::Size(400, 600));
}

}  // namespace
}  // namespace shell
