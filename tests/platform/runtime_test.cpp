/*
 * Drives the runtime through a headless device whose clock moves only when a test advances it or
 * runs frames. Callbacks append to a shared list of notes, so the tests can compare the order of
 * timers and messages as well as their number. The log, the stage area and the pacing of frames
 * are checked too.
 */
#include <gmock/gmock.h>

#include "platform/frame_pacer.h"
#include "platform/headless/headless_device.h"

namespace platform {
namespace {

using testing::ElementsAre;

class RuntimeTest : public testing::Test {
protected:
    std::function<void()> note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }

    // Declared first because the two references below are taken from it.
    HeadlessDevice device{{.screen = {1000, 600}, .window = true}};
    Runtime& runtime = device.runtime();
    HostStage& stage = device.stage();
    std::vector<std::string> notes;
};

TEST_F(RuntimeTest, TimersFireOnceByDueTimeThenInTheOrderSet) {
    // Still empty when the timer that resets it is set. Both are due at 5, and the one set earlier
    // runs first and cancels the other.
    Subscription cancelled;
    double firedAt = 0;
    const Subscription timers[] = {
        runtime.after(20, note("late")),
        runtime.after(10, note("first")),
        runtime.after(10, note("second")),
        runtime.after(5, [&] { cancelled.reset(); }),
        runtime.after(15, [&] { firedAt = runtime.now(); }),
    };
    cancelled = runtime.after(5, note("cancelled"));

    device.advance(19);
    EXPECT_THAT(notes, ElementsAre("first", "second"));
    // Within a callback the clock shows the time the timer was due, not the 19 at which the
    // advance ends.
    EXPECT_EQ(firedAt, 15);
    EXPECT_EQ(device.timerCount(), 1);
    device.frames(3);
    EXPECT_THAT(notes, ElementsAre("first", "second", "late"));
}

TEST_F(RuntimeTest, MessagesAreDeliveredAtOnceInOrderAndMayNest) {
    Subscription added;
    Subscription removed;
    // The nested message is delivered before dispatch returns, so "data" is noted first. A
    // listener added during the delivery does not hear the current message, and one removed before
    // its turn is skipped.
    const auto first = stage.listen("OUTER", [&] {
        stage.dispatch("INNER", "data");
        added = stage.listen("OUTER", note("added"));
        removed.reset();
    });
    removed = stage.listen("OUTER", note("removed"));
    const auto last = stage.listen("OUTER", note("last"));
    const auto inner = stage.listen("INNER", [&](const std::string& data) { note(data)(); });

    stage.dispatch("OUTER");
    EXPECT_THAT(notes, ElementsAre("data", "last"));
}

TEST_F(RuntimeTest, AskingGivesTheLastAnswerOrTheFallbackAndLeavesNoListener) {
    EXPECT_EQ(stage.ask("QUESTION", "ANSWER"), std::nullopt);
    const auto answering = stage.listen("QUESTION", [&] {
        stage.dispatch("ANSWER", "one");
        stage.dispatch("ANSWER", "two");
    });
    EXPECT_EQ(stage.ask("QUESTION", "ANSWER"), "two");
    // The one left is the test's own; ask() has taken back the listener it used for the answer.
    EXPECT_EQ(device.listenerCount(), 1);
}

TEST_F(RuntimeTest, TheLogHasOneLineForEachMessageEventAndOpenedLink) {
    stage.dispatch("PICTURE", "a\nb" + std::string(100, 'c'));
    device.setFocus(true);
    device.setFocus(false);
    device.frames();
    device.resize({300, 200});
    runtime.openLink("file:///etc/passwd");
    runtime.openLink("https://example.org/");

    // The text is cut to 80 characters, "a.b" and 77 of the 100 letters, with the line break
    // turned into a dot. The refused link, the frames and the resize leave no line.
    EXPECT_THAT(device.logLines(), ElementsAre("message PICTURE a.b" + std::string(77, 'c'),
                                               "event deactivate", "open https://example.org/"));
    EXPECT_THAT(device.openedLinks(), ElementsAre("https://example.org/"));
}

TEST_F(RuntimeTest, InAWindowTheStageIsTheLargestCentredRectangleOfItsShape) {
    const auto resizes = stage.listen(HostStage::RESIZE, note("resize"));
    // The shape is 3:2, so a height of 600 gives a width of 900 and leaves 50 at either side.
    // Upright it is 2:3, which gives 400 and margins of 300.
    EXPECT_EQ(runtime.stageArea(), (Rect{50, 0, 900, 600}));
    runtime.setStageShape(StageShape::Upright);
    EXPECT_EQ(runtime.stageArea(), (Rect{300, 0, 400, 600}));
    device.resize({400, 1000});
    EXPECT_EQ(runtime.stageArea(), (Rect{0, 200, 400, 600}));
    // The change of shape and the new window size give one notice together; after both the stage
    // measures 400 x 600 and has merely moved.
    EXPECT_EQ(notes.size(), 1);
    device.resize({0, 0});
    // A window without area still gives a stage of one pixel, so its size is never zero.
    EXPECT_EQ(stage.size(), (Size{1, 1}));
}

TEST(FramePacerTest, KeepsTheRateThroughLateFramesAndDoesNotRushAfterAStall) {
    FramePacer pacer;
    int frames = 0;
    // 30 frames a second are due every 33.3 ms, but polls come every 7 ms, so frames run late.
    // Counting on from each late frame would stretch the interval to 35 ms and give about 286
    // frames instead of 300.
    for (double now = 0; now < 10'000; now += 7) frames += pacer.takeFrame(now) ? 1 : 0;
    EXPECT_EQ(frames, 300);

    // Some ten seconds were missed, yet one frame is given and the next has to wait its full
    // interval.
    EXPECT_TRUE(pacer.takeFrame(20'000));
    EXPECT_FALSE(pacer.takeFrame(20'030));
}

}  // namespace
}  // namespace platform
