/*
 * Drives the headless device with taps, drags, keys and touches and checks which clips hear what,
 * and in which order. Most tests build overlapping clips of 100 x 50 at the origin, so that
 * position alone does not decide who is hit. Hovering is worked out when a frame runs, so those
 * tests run frames after moving the pointer. The button tests build on the same path and look at
 * the frame shown, the cursor, the sounds and the clicks.
 */
#include <gmock/gmock.h>

#include "core/display/common/button.h"
#include "core/display/sprite.h"
#include "core/test_module.h"

namespace core::testing {
namespace {

using ::testing::ElementsAre;

// Builds clips that write what they hear to one shared log.
class Input : public ::testing::Test {
protected:
    /// A 100 x 50 clip that notes the events of these types as "<name> <type>".
    std::shared_ptr<Clip> target(Clip& parent, const std::string& name,
                                 std::initializer_list<std::string_view> types) {
        auto clip = rig.add<Sprite>(parent, GREEN_100x50);
        // The fixture keeps the probe alive, since a listener is dropped once its object is gone.
        // The name is captured by value because the handler outlives this call.
        const auto& probe = probes.emplace_back(std::make_unique<Probe>(
            [this, name](Event& event) { log.push_back(name + ' ' + std::string(event.type)); }));
        for (const auto type : types) clip->addEventListener(type, probe->handler());
        return clip;
    }

    Log heardAfterTap(platform::Vec2 position) {
        rig.device.tap(position);
        // Hands over the entries and leaves the log empty, so each check sees its own tap.
        return std::exchange(log, {});
    }

    Rig rig;
    Log log;
    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(Input, GoesFromTheRootDownToTheTopmostClipThatListens) {
    target(rig.root(), "below", {MouseEvent::CLICK});
    const auto above = target(rig.root(), "above", {MouseEvent::CLICK});
    target(*above, "inner", {MouseEvent::CLICK})->set_alpha(0);
    // On top of the others but without listeners, so taps have to pass through it.
    target(rig.root(), "deaf", {});

    // The far corner still belongs to the clip, and a clip with an opacity of 0 still hears.
    EXPECT_THAT(heardAfterTap({100, 50}), ElementsAre("above click", "inner click"));
    // The mask cuts off the inner clip as well, so a tap at 20 falls through to the one below.
    above->setMaskRect(0, 0, 10, 10);
    EXPECT_THAT(heardAfterTap({20, 20}), ElementsAre("below click"));
    above->set_visible(false);
    EXPECT_THAT(heardAfterTap({5, 5}), ElementsAre("below click"));
    rig.device.setFocus(false);
    EXPECT_THAT(heardAfterTap({5, 5}), ElementsAre());
}

TEST_F(Input, ADragScrollsAlongItsFirstAxisInsteadOfClicking) {
    const auto clip = target(rig.root(), "clip", {MouseEvent::CLICK, MouseEvent::SCROLLING_Y});
    std::vector<double> offsets;
    Probe scrolled([&](Event& event) {
        // The cast to a reference throws if the event carries no data, which fails the test
        // instead of reading something wrong.
        offsets.push_back(std::any_cast<double>(dynamic_cast<EventData&>(event).data));
    });
    clip->addEventListener(MouseEvent::SCROLLING_X, scrolled.handler());

    rig.device.press({10, 10});
    // 24 across and 16 down is still a click, though the straight distance is almost 29: the axes
    // are measured separately.
    rig.device.movePointer({34, 26});
    rig.device.release({34, 26});
    rig.device.press({10, 10});
    // 25 is enough to start a drag. Offsets run from the current point back to the press, 10 - 35
    // = -25, and no click follows on release.
    rig.device.movePointer({35, 10});
    // Now 35 down but just 2 across: the drag stays on the axis it began with and reports 10 - 12
    // = -2.
    rig.device.movePointer({12, 45});
    rig.device.release({12, 45});
    EXPECT_THAT(log, ElementsAre("clip click"));
    EXPECT_THAT(offsets, ElementsAre(-25, -2));
}

TEST_F(Input, HoverFollowsTheChainUnderThePointer) {
    const auto parent =
        target(rig.root(), "parent", {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT});
    const auto child = target(*parent, "child", {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT});
    rig.device.frames();
    EXPECT_THAT(log, ElementsAre()) << "no pointer has been seen";

    rig.device.movePointer({5, 5});
    // Two frames with the pointer at rest must report the arrival once.
    rig.device.frames(2);
    // The child moves away under a resting pointer, which the next frame notices. The parent is
    // still hit and hears nothing.
    child->set_x(50);
    rig.device.frames();
    EXPECT_THAT(log, ElementsAre("child mouse_over", "parent mouse_over", "child mouse_out"));
}

TEST_F(Input, KeysReachChildrenFirstAndAreDroppedWhilePaused) {
    target(*target(rig.root(), "parent", {KeyboardEvent::KEY_DOWN}), "child",
           {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP});
    rig.device.keyDown(KeyboardEvent::KEY_CODE_A);
    rig.device.keyUp(KeyboardEvent::KEY_CODE_W);
    EXPECT_THAT(log, ElementsAre("child key_down", "parent key_down", "child key_up"));

    // A second press of a held key must not list it twice. The press of S comes without focus and
    // is dropped, while A stays listed.
    rig.device.keyDown(KeyboardEvent::KEY_CODE_A);
    rig.device.setFocus(false);
    rig.device.keyDown(KeyboardEvent::KEY_CODE_S);
    EXPECT_THAT(rig.module().keyboard.keys_down, ElementsAre(KeyboardEvent::KEY_CODE_A));
}

TEST(Touch, EveryFingerArrivesInDesignCoordinatesAndNothingHovers) {
    // The screen is twice the design's scale, with a margin of 100 pixels on the left: (120 - 100)
    // / 2 = 10 and 40 / 2 = 20.
    Rig rig({.screen = {2120, 1280}, .device = true});
    const auto clip = rig.add<Sprite>(rig.root(), GREEN_100x50);
    std::vector<std::tuple<int, long, long>> touches;
    Probe probe([&](Event& event) {
        const auto& touch = dynamic_cast<MouseEvent&>(event);
        touches.emplace_back(touch.touchPointID, std::lround(touch.x), std::lround(touch.y));
    });
    clip->addEventListener(MouseEvent::TOUCH_BEGIN, probe.handler());
    // The same probe listens for hovering, so a stray hover event from a touch would show up as an
    // extra entry.
    clip->addEventListener(MouseEvent::MOUSE_OVER, probe.handler());

    rig.device.touchBegin(3, {120, 40});
    rig.device.touchBegin(7, {300, 100});
    rig.device.frames();
    EXPECT_THAT(touches, ElementsAre(std::tuple(3, 10, 20), std::tuple(7, 100, 50)));
}

// A button with one picture that counts its clicks and the times the pointer leaves.
class CountingButton final : public Button {
public:
    int clicks = 0;
    int departures = 0;

private:
    // The picture spans frames 0 to 4, which gives the button frames to switch between for its
    // looks.
    void describe() override { SceneBuilder(*this).picture(GREEN_100x50).at({}, {0, 4}); }
    void onClick(MouseEvent& /*event*/) override { ++clicks; }
    void mouseOut(MouseEvent& event) override {
        // The base handler has to run as well, or the button's own reaction to the pointer leaving
        // would be lost.
        Button::mouseOut(event);
        ++departures;
    }
};

TEST(Button, ShowsItsLooksAndHearsAReleaseAnywhere) {
    Rig rig;
    const auto button = rig.add<CountingButton>(rig.root());
    rig.device.movePointer({5, 5});
    // Several frames, to show that the button holds its look instead of playing on through its
    // frames.
    rig.device.frames(5);
    EXPECT_EQ(button->currentFrame, Button::GOTO_UP_SELECT);
    EXPECT_EQ(rig.device.cursor(), "button");

    rig.device.press({5, 5});
    EXPECT_EQ(button->currentFrame, Button::GOTO_DOWN_SELECT);
    rig.device.movePointer({500, 500});
    // Released outside, the button must still let go of its pressed look, but this is not a click.
    rig.device.release({500, 500});
    rig.device.frames();
    EXPECT_EQ(button->currentFrame, Button::GOTO_UP_DESELECT);
    EXPECT_EQ(rig.device.cursor(), "auto");
    EXPECT_EQ(button->clicks, 0);

    rig.device.tap({5, 5});
    rig.device.tap({5, 5});
    button->set_enabled(false);
    rig.device.tap({5, 5});
    EXPECT_EQ(button->currentFrame, Button::GOTO_DISABLE_UP);
    EXPECT_EQ(button->clicks, 2);
    // Two clicks without a frame between them leave a single sound.
    EXPECT_EQ(rig.device.sounds().size(), 1U);
}

TEST(Button, TakesItsCursorAlongWhenItOrItsModuleGoes) {
    for (const bool wholeModule : {false, true}) {
        Rig rig;
        const auto button = rig.add<CountingButton>(rig.root());
        rig.device.movePointer({5, 5});
        rig.device.frames();
        // Both ways must give the cursor back, but just the removal goes through the button's own
        // handler; unloading the module does not call it.
        wholeModule ? rig.unload() : button->remove();
        EXPECT_EQ(rig.device.cursor(), "auto");
        EXPECT_EQ(button->departures, wholeModule ? 0 : 1);
    }
}

TEST(Button, AGroupKeepsOneMemberOn) {
    Rig rig;
    const auto left = rig.add<CountingButton>(rig.root());
    const auto right = rig.add<CountingButton>(rig.root());
    right->set_x(200);
    for (const auto& button : {left, right}) {
        // Made toggleable and put in one group, so that switching one on switches the other off.
        button->setToggleable(true);
        button->setToggledGroup(2);
    }

    rig.device.tap({5, 5});
    rig.device.tap({205, 5});
    // A tap on the member that is already on neither switches it off nor counts as a click.
    rig.device.tap({205, 5});
    EXPECT_FALSE(left->isToggled());
    EXPECT_EQ(right->currentFrame, Button::GOTO_DOWN_DESELECT);
    EXPECT_EQ(right->clicks, 1);

    // With this set, the same tap does count as a click, and the member still stays on.
    right->always_click = true;
    rig.device.tap({205, 5});
    EXPECT_EQ(right->clicks, 2);
    EXPECT_TRUE(right->isToggled());
    // Clearing the group is the way to have no member on, which taps alone do not achieve here.
    Button::clearTogledGroup(rig.module(), 2);
    EXPECT_FALSE(right->isToggled());
}

}  // namespace
}  // namespace core::testing
