/*
 * Tests the stage: how many ticks a frame runs, what the scene looks like, and how a module loads,
 * unloads and outlives its renderer. Timing is read from the stage's tick counter around a single
 * frame. The pictures come from one sample scene, checked at a few pixels on the GPU path and in
 * software. That check relies on the caller having masked the green bar first.
 */
#include <gmock/gmock.h>

#include "core/display/sprite.h"
#include "core/display/text_field.h"
#include "core/test_module.h"
#include "platform/display/shape.h"
#include "platform/render/draw_list.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;

// The rise of frame_real across one frame is the number of ticks that frame ran.
int ticksInFrameAfter(Rig& rig, double milliseconds) {
    const double before = rig.module().stage.frame_real;
    rig.device.frameAfter(milliseconds);
    return static_cast<int>(rig.module().stage.frame_real - before);
}

TEST(Stage, CatchesUpOnSlowFramesButNotOnAStall) {
    Rig rig;
    rig.device.frames(300);
    int ticks = 0;
    // Twenty frames of 50 ms are one second, which is 30 ticks, give or take the part of a tick
    // left over at either end.
    for (int frame = 0; frame < 20; ++frame) ticks += ticksInFrameAfter(rig, 50);
    EXPECT_NEAR(ticks, 30, 1);
    // A second would be 30 ticks, but a single frame runs at most 3 here. The other 27 are
    // dropped, not owed, so the frames after it run one tick each.
    EXPECT_EQ(ticksInFrameAfter(rig, 1000), 3);
    EXPECT_EQ(ticksInFrameAfter(rig, 0), 1);
    EXPECT_EQ(ticksInFrameAfter(rig, 5), 1);
}

TEST(Stage, RunsExactlyOneTickInEachPunctualFrame) {
    Rig rig;
    // A long run brings out rounding errors: if they added up, some frame would run 0 or 2 ticks.
    for (int frame = 0; frame < 5000; ++frame) {
        ASSERT_EQ(ticksInFrameAfter(rig, platform::HeadlessDevice::FRAME_MS), 1) << frame;
    }
}

TEST(Stage, PausedTimeIsNeitherRunNorOwed) {
    Rig rig;
    Log log;
    Probe left(log, "deactivate");
    Probe back(log, "activate");
    const auto clip = rig.add(rig.root());
    clip->addEventListener(Event::DEACTIVATE, left.handler());
    clip->addEventListener(Event::ACTIVATE, back.handler());
    rig.device.frames(3);

    rig.device.setFocus(false);
    // The 5000 ms spent without focus run nothing, and the first frame after the return runs one
    // tick instead of catching up.
    EXPECT_EQ(ticksInFrameAfter(rig, 5000), 0);
    rig.device.setFocus(true);
    EXPECT_EQ(ticksInFrameAfter(rig, 30), 1);
    EXPECT_THAT(log, ElementsAre("deactivate", "activate"));

    // With the option off the ticks go on without focus, but the clips are still told of the loss.
    rig.module().options.FOCUS_PAUSE = false;
    rig.device.setFocus(false);
    EXPECT_EQ(ticksInFrameAfter(rig, 30), 1);
    EXPECT_EQ(log.back(), "deactivate");
}

TEST(Stage, AModuleLoadedInTheBackgroundStartsPaused) {
    Rig rig;
    rig.unload();
    // The focus goes while no module is there to hear of it, so the new one has to ask for the
    // state when it loads.
    rig.device.setFocus(false);
    rig.load();
    EXPECT_EQ(ticksInFrameAfter(rig, 30), 0);
    rig.device.setFocus(true);
    EXPECT_EQ(ticksInFrameAfter(rig, 30), 1);
}

/// A red square in the design window's far corner, a mirrored and masked green bar, and a red bar
/// that adds its colour to the green.
void describeSample(Clip& root) {
    SceneBuilder scene(root);
    // Scaled by 10, the square covers (860, 540) to (960, 640), the corner of the 960 by 640
    // design window.
    scene.picture(RED_10x10).at({.x = 860, .y = 540, .scale_x = 10, .scale_y = 10});
    // The scale of -2 makes the bar 200 wide and turns it to the left of x = 300, so it covers 100
    // to 300. A mask of 50 by 50 in its own coordinates then leaves 200 to 300.
    scene.picture(GREEN_100x50).at({.x = 300, .y = 100, .scale_x = -2});
    // Turned by 90 degrees about (300, 100), the square covers x from 290 to 300 and y from 100 to
    // 110, which lies on the visible part of the green bar.
    scene.picture(RED_10x10, Clip::BLEND_MODE_ADD).at({.x = 300, .y = 100, .rotation = 90});
}

void expectSample(Rig& rig) {
    const platform::BitmapData shot = rig.device.screenshot();
    EXPECT_EQ(shot.pixel(900, 600), RED);
    EXPECT_EQ(shot.pixel(250, 120), GREEN);
    EXPECT_EQ(shot.pixel(295, 105), RED | GREEN);
    EXPECT_NE(shot.pixel(150, 120), GREEN) << "outside the mask";
}

// Runs each of its tests twice, once with the GPU and once without; config() carries the choice to
// the Rig.
class Drawing : public OnBothPaths {};
INSTANTIATE_TEST_SUITE_P(Gpu, Drawing, ::testing::Bool());

TEST_P(Drawing, ShowsTheScene) {
    Rig rig(config(), describeSample);
    EXPECT_EQ(rig.module().stage.usingGpu, GetParam());
    rig.root().getChildAt(1)->setMaskRect(0, 0, 50, 50);
    expectSample(rig);
}

TEST(Stage, DrawsTheSamePictureOnBothPaths) {
    const auto shot = [](bool gpu) {
        return Rig({.screen = {1200, 640}, .gpu = gpu}, describeSample).device.screenshot();
    };
    EXPECT_TRUE(std::ranges::equal(shot(true).pixels(), shot(false).pixels()));
}

// The window draws a frame only when its draw list differs from the one on show.
TEST_P(Drawing, TicksOverAnUnchangedTreeGiveTheWindowNothingToDraw) {
    Rig rig(config(), describeSample);
    const auto looping = rig.add<Described<>>(rig.root(), [](SceneBuilder& scene) {
        scene.picture(BLUE_100x75).at({}, {0, 2});
    });
    const auto text =
        rig.add<TextField>(rig.root(), TextSettings{.width = 90, .height = 30, .text = "still"});
    looping->play();
    rig.device.movePointer({5, 5});
    // A copy of the list as shown now, to hold against the later ones. Playing on through like
    // frames and setting the same text must leave it equal, while moving the clip by one must not.
    const platform::DrawList shown = rig.device.runtime().drawList();

    text->set_text("still");
    rig.device.frames(5);
    EXPECT_TRUE(rig.device.runtime().drawList() == shown);
    looping->set_x(1);
    EXPECT_FALSE(rig.device.runtime().drawList() == shown);
}

TEST_P(Drawing, FitsTheDesignWindowIntoAResizedStage) {
    Rig rig(config(), describeSample);
    const Stage& stage = rig.module().stage;

    rig.device.resize({1024, 640});
    // The design window keeps its scale and is centred: (1024 - 960) / 2 = 32 on either side.
    // 0.9375 is 960 / 1024.
    EXPECT_EQ(stage.root_position, Point(32, 0));
    EXPECT_EQ(stage.root_scale, Point(0.9375, 1));
    EXPECT_EQ(stage.window_top_left, Point(-32, 0));
    EXPECT_EQ(stage.window_bottom_right, Point(992, 640));

    rig.device.resize({480, 720});
    // The width sets the scale, 480 / 960 = 0.5, so the design window is 320 pixels high. Of the
    // 400 left over, 200 lie above it, which is 400 in design units. It ends at pixel 200 + 320 =
    // 520, between the two rows checked below.
    EXPECT_NEAR(stage.window_top_left.y, -400, 1e-9);
    EXPECT_EQ(rig.device.screenshot().pixel(478, 518), RED);
    EXPECT_NE(rig.device.screenshot().pixel(478, 522), RED);

    // Stretching scales each axis by itself, 0.5 across and 1.5 down, so no margin is left and the
    // red square reaches the last rows.
    rig.module().options.STRETCHABLE = true;
    rig.device.resize({480, 960});
    EXPECT_EQ(stage.window_bottom_right, Point(960, 640));
    EXPECT_EQ(rig.device.screenshot().pixel(478, 958), RED);
}

TEST_P(Drawing, ASecondLoadStartsFreshAndAnUnloadLeavesNothingBehind) {
    Rig rig(config(), describeSample);
    rig.module().soundData.playBackground("long");
    rig.module().imageData.addExternBitmap(rig.module().imageData.getBitmapData(0), "extra");
    rig.device.frames(10);
    // Taken while the first load is running. The second must arrive at the same number, or an
    // unload has left listeners behind.
    const std::size_t listeners = rig.device.listenerCount();

    rig.unload();
    rig.device.frames();
    EXPECT_FALSE(rig.isLoaded());
    EXPECT_EQ(rig.device.textureCount(), 0U);
    EXPECT_TRUE(rig.device.runtime().audio().trackVolumes().empty());

    rig.load();
    EXPECT_LE(rig.module().stage.frame_real, 1);
    EXPECT_EQ(rig.module().imageData.files.params, testImages().params);
    EXPECT_EQ(rig.device.listenerCount(), listeners);
}

TEST_P(Drawing, AHandlerMayRemoveItsClipUnloadItsModuleAndCarryOn) {
    for (const std::string_view type : {Event::UPDATE, MouseEvent::MOUSE_UP}) {
        Rig rig(config());
        // A plain pointer that holds no share in the clip. The handler removes the clip, unloads
        // the module and goes on using the clip, so the dispatch has to keep it alive until the
        // handler returns.
        Clip* clip = rig.add<Sprite>(rig.root(), GREEN_100x50).get();
        int calls = 0;
        Probe handler([&](Event&) {
            ++calls;
            clip->remove();
            rig.unload();
            clip->set_x(5);
            clip->addChild(clip->make<Sprite>(RED_10x10));
        });
        rig.device.frames();
        clip->addEventListener(type, handler.handler());
        rig.device.tap({10, 10});
        // 100 ms is enough for several ticks. The handler must still run once, since the first
        // call takes away both clip and module.
        rig.device.frameAfter(100);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(rig.isLoaded());
    }
}

TEST(Stage, AModuleWhoseRendererFailsGoesOnInSoftware) {
    Rig rig({}, describeSample);
    rig.root().getChildAt(1)->setMaskRect(0, 0, 50, 50);
    // Made while the GPU is there but added after it is lost, so it has to draw in software
    // without being made again.
    const auto waiting = rig.make<Sprite>(BLUE_100x75);
    waiting->set_y(300);
    const auto text = rig.add<TextField>(rig.root(), TextSettings{.width = 90, .height = 30});

    // Lies over the corner of the red square, so the pixel at (950, 630) shows whether the host's
    // objects are still drawn above the module after the change of renderer.
    rig.device.stage().addChild(
        std::make_shared<platform::Shape>(platform::Rect{940, 620, 20, 20}, GREEN));

    rig.device.loseGpu();
    rig.root().addChild(waiting);
    text->set_text("on");

    EXPECT_FALSE(rig.module().stage.usingGpu);
    expectSample(rig);
    EXPECT_EQ(rig.device.screenshot().pixel(50, 350), BLUE);
    EXPECT_EQ(rig.device.screenshot().pixel(950, 630), GREEN) << "the host's objects stay on top";
    EXPECT_GT(text->get_textWidth(), 0);
    EXPECT_EQ(ticksInFrameAfter(rig, 30), 1);
}

TEST(Boot, WaitsForAStageWithASizeAndBootsOnce) {
    platform::HeadlessDevice device;
    platform::HostStage sizeless(device.runtime());
    const auto boot = std::make_shared<TestBoot>(device.runtime(), [](Clip&) {});
    // This stage has no size, so the boot does not load the module but keeps one timer running to
    // look again.
    sizeless.addChild(boot);
    device.frames(3);
    EXPECT_EQ(boot->booted(), nullptr);
    EXPECT_EQ(device.timerCount(), 1U) << "it keeps looking";

    // Moving to a stage with a size boots at once, before another frame. Taking the boot off and
    // adding it again must keep the same module, and the timer is gone by the end.
    device.stage().addChild(boot);
    const Module* booted = boot->booted();
    ASSERT_NE(booted, nullptr);
    boot->removeFromParent();
    device.stage().addChild(boot);
    device.frames();
    EXPECT_EQ(boot->booted(), booted);
    EXPECT_NE(booted->stage.root, nullptr);
    EXPECT_EQ(device.timerCount(), 0U);
}

}  // namespace
}  // namespace core::testing
