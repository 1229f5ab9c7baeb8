/*
 * Drives a probe program in a real window and checks what it shows and which input it reports.
 * Pictures are judged from screenshots, taken again until they fit or time runs out, and input
 * from the lines the probe logs. The DrawingPath tests run once per renderer, while the Window
 * tests choose their own options and environment. Each test first waits for the renderer line, so
 * that the window is up before anything is sent to it or read from it.
 */
#include <gmock/gmock.h>

#include "platform/color.h"
#include "platform/input.h"
#include "support/eventually.h"
#include "support/test_card.h"
#include "support/windowed_program.h"

namespace {

using support::eventually;
using support::WindowedProgram;

std::vector<std::string> settledFaults(const WindowedProgram& probe) {
    std::vector<std::string> faults;
    // The lambda stores the faults of every try, so when time runs out the caller gets those of
    // the last screenshot and can print them. The result of eventually is not needed, as an empty
    // list says the same.
    eventually([&] { return (faults = support::testCardFaults(probe.screenshot())).empty(); });
    return faults;
}

bool comesToShow(const WindowedProgram& probe, int x, int y, std::uint32_t color) {
    return eventually([&] { return probe.screenshot().pixel(x, y) == color; });
}

class DrawingPath : public testing::TestWithParam<std::string> {
protected:
    WindowedProgram probe{{PROBE_PROGRAM, "--" + GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(Window, DrawingPath, testing::Values("gpu", "software"),
                         [](const auto& path) { return path.param; });

TEST_P(DrawingPath, ShowsTheTestCardAndFollowsAChangedPictureAndALostDevice) {
    ASSERT_TRUE(probe.awaitLog("renderer " + GetParam()));
    EXPECT_THAT(settledFaults(probe), testing::IsEmpty());

    probe.pressKey("p");
    EXPECT_TRUE(comesToShow(probe, 575, 25, 0xffffff00));

    probe.pressKey("r");
    probe.pressKey("a");
    // 65 is the code of the A key. Keys arrive in order, so this line shows that the R before it
    // has been taken in too.
    ASSERT_TRUE(probe.awaitLog("key 65"));
    EXPECT_THAT(settledFaults(probe), testing::IsEmpty());
}

TEST_P(DrawingPath, AResizedWindowCentresTheStageBetweenMargins) {
    ASSERT_TRUE(probe.awaitLog("renderer"));
    // At a height of 200 the stage is 300 wide, which leaves (900 - 300) / 2 = 300 on each side.
    // The stage thus covers columns 300 to 599, and the pixels checked below lie just inside and
    // just outside its edges.
    probe.resize({900, 200});
    ASSERT_TRUE(probe.awaitLog("stage 300 200"));
    EXPECT_TRUE(comesToShow(probe, 599, 75, 0xff4080c0));
    EXPECT_TRUE(comesToShow(probe, 600, 75, platform::BACKGROUND_COLOR));
    EXPECT_TRUE(comesToShow(probe, 299, 75, platform::BACKGROUND_COLOR));

    // Events count from the stage's corner, so 310 in the window becomes 310 - 300 = 10.
    probe.click(310, 20);
    EXPECT_TRUE(probe.awaitLog("down 10 20"));
}

TEST(Window, ReceivesClicksKeysAndFocus) {
    WindowedProgram probe({PROBE_PROGRAM});
    ASSERT_TRUE(probe.awaitLog("renderer"));
    probe.setFocus(true);

    probe.click(570, 20);
    EXPECT_TRUE(probe.awaitLog("down 570 20"));
    EXPECT_TRUE(probe.awaitLog("up 570 20"));
    EXPECT_TRUE(probe.awaitLog("click 570 20"));

    probe.press(10, 10);
    ASSERT_TRUE(probe.awaitLog("down 10 10"));
    // The button is let go left of the window, and the release must still be reported. Its
    // position is left open.
    probe.release(-50, 10);
    EXPECT_TRUE(probe.awaitLog("up "));

    probe.pressKey("Escape");
    EXPECT_TRUE(probe.awaitLog("key 27"));
    probe.pressKey("Menu");
    EXPECT_TRUE(probe.awaitLog("key " + std::to_string(platform::KEY_MENU)));

    // The window was given focus at the start, so this is a real change and not a repetition.
    probe.setFocus(false);
    EXPECT_TRUE(probe.awaitLog("event deactivate"));
    probe.setFocus(true);
    EXPECT_TRUE(probe.awaitLog("event activate"));
}

TEST(Window, OnADeviceTheMouseIsAFingerAndTheStageFillsTheWindow) {
    WindowedProgram probe({PROBE_PROGRAM, "--device"});
    ASSERT_TRUE(probe.awaitLog("renderer"));
    probe.resize({900, 200});
    // Here the stage takes the full 900 x 200, so there are no margins and a click keeps its
    // window coordinates.
    ASSERT_TRUE(probe.awaitLog("stage 900 200"));
    probe.click(30, 40);
    EXPECT_TRUE(probe.awaitLog("touch 30 40"));
    EXPECT_TRUE(probe.awaitLog("down 30 40"));
}

TEST(Window, DrawsInSoftwareWhereSdlOffersNoGpu) {
    // The second is an OpenGL whose driver is missing.
    for (const char* setting : {"SDL_RENDER_DRIVER=software", "LIBGL_DRIVERS_PATH=/nonexistent"}) {
        WindowedProgram probe({PROBE_PROGRAM}, {setting});
        EXPECT_TRUE(probe.awaitLog("renderer software")) << setting;
        EXPECT_THAT(settledFaults(probe), testing::IsEmpty()) << setting;
    }
}

}  // namespace
