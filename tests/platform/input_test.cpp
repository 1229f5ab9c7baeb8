/*
 * Follows presses, touches, wheel turns and keys from the device to the stage, its overlay and the
 * objects that are clicked. The log owns a device, subscribes to the stage's signals and turns
 * each into a short text; a test drives the device, then takes the texts and compares them in
 * order, which leaves the log empty for the next step. The SDL fixture sends events through
 * `reportInput` into the same kind of log, to check how positions, finger ids and keys are
 * translated.
 */
#include <gmock/gmock.h>

#include "platform/display/shape.h"
#include "platform/headless/headless_device.h"
#include "platform/sdl/sdl_input.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A device that notes all the input its stage hears.
class InputLog {
public:
    explicit InputLog(const HeadlessDevice::Config& config = {}) : device(config) {
        HostStage& stage = device.stage();
        for (const auto& [name, signal] : {std::pair{"move", &stage.pointerMove},
                                           {"down", &stage.pointerDown},
                                           {"up", &stage.pointerUp}}) {
            // The pointer signals carry no arguments, so the position is read from the stage while
            // the signal is being sent; it must be up to date by then.
            listen(*signal, [&stage, name = name] { return name + at(stage.pointer()); });
        }
        for (const auto& [name, signal] : {std::pair{"begin", &stage.touchBegin},
                                           {"drag", &stage.touchMove},
                                           {"end", &stage.touchEnd}}) {
            listen(*signal, [name = name](const TouchReport& touch) {
                return name + std::to_string(touch.id) + at(touch.position);
            });
        }
        listen(stage.wheel, [](double) { return "wheel"; });
        listen(stage.keyUp, [](const KeyReport& key) {
            return "key " + std::to_string(key.keyCode) + " " + std::to_string(key.charCode);
        });
    }

    template <class... Args>
    void listen(Signal<Args...>& signal, auto describe) {
        // The handler keeps its own copy of `describe` but points back to this log, so the log
        // must stay where it was built. The subscriptions are the last member and so go before the
        // notes and the device.
        listeners_.push_back(signal.connect(
            [this, describe](Args... args) { notes_.emplace_back(describe(args...)); }));
    }

    /// Notes its clicks, under its name.
    std::shared_ptr<Container> addButton(Container& parent, const std::string& name, Rect area) {
        auto button = std::make_shared<Container>();
        // The colour 0 has no alpha, yet the shape still gives the button an area that can be hit.
        button->addChild(std::make_shared<Shape>(area, 0));
        parent.addChild(button);
        listen(button->clicked, [name] { return name; });
        return button;
    }

    std::vector<std::string> take() { return std::exchange(notes_, {}); }

    std::vector<std::string> clicks(Vec2 press, Vec2 release) {
        device.press(press);
        device.release(release);
        // Positions are written with a comma, as in "down 295,15", so this drops pointer and touch
        // notes and leaves the button names. A name with a comma in it would be lost too.
        std::erase_if(notes_, [](const std::string& note) { return note.find(',') != note.npos; });
        return take();
    }

    HeadlessDevice device;

private:
    static std::string at(Vec2 point) {
        // Rounds to the nearest whole number, so small errors in the arithmetic do not show in the
        // notes.
        return " " + std::to_string(std::lround(point.x)) + "," +
               std::to_string(std::lround(point.y));
    }

    std::vector<std::string> notes_;
    std::vector<Subscription> listeners_;
};

TEST(InputTest, OnlyTheFirstFingerDownWorksThePointer) {
    InputLog log({.device = true});
    log.device.touchBegin(7, {1, 1});
    log.device.touchBegin(8, {2, 2});
    log.device.touchMove(7, {3, 3});
    log.device.touchEnd(7, {3, 3});
    EXPECT_THAT(log.take(), ElementsAre("begin7 1,1", "down 1,1", "begin8 2,2", "drag7 3,3",
                                        "move 3,3", "end7 3,3", "up 3,3"));

    // Finger 8 is still down, so finger 7 is not the first one this time and only its touches are
    // noted.
    log.device.touchBegin(7, {4, 4});
    log.device.touchEnd(8, {2, 2});
    log.device.touchEnd(7, {4, 4});
    EXPECT_THAT(log.take(), ElementsAre("begin7 4,4", "end8 2,2", "end7 4,4"));

    // Moving the pointer leaves no note on this device, and the tap arrives as finger 0, each
    // touch being told before the pointer's part.
    log.device.movePointer({5, 5});
    log.device.tap({6, 6});
    EXPECT_THAT(log.take(), ElementsAre("begin0 6,6", "down 6,6", "end0 6,6", "up 6,6"));
}

// The stage begins 100 pixels in from the left: 110 becomes 10, and 50 becomes -50. The button
// spans -100 to 400 and so lies under both points, but a release in the margin still clicks
// nothing.
TEST(InputTest, AMarginCannotBePressedButCanBeReleasedOn) {
    InputLog log({.screen = {500, 200}, .window = true});
    log.addButton(log.device.stage(), "wide", {-100, 0, 500, 200});
    log.device.tap({50, 10});
    EXPECT_THAT(log.take(), IsEmpty());
    log.device.press({110, 10});
    log.device.release({50, 10});
    EXPECT_THAT(log.take(), ElementsAre("down 10,10", "move -50,10", "up -50,10"));
}

TEST(InputTest, AClickGoesToWhatHoldsBothPressAndReleaseOnTheTopmostObject) {
    InputLog log;
    HostStage& stage = log.device.stage();
    log.addButton(stage, "beneath", {0, 0, 900, 600});
    const auto panel = log.addButton(stage, "panel", {0, 0, 100, 100});
    const auto button = log.addButton(*panel, "button", {0, 0, 10, 10});
    // This empty container is the topmost child, but it has nothing to hit and must not block what
    // is below.
    stage.addChild(std::make_shared<Container>());
    panel->set_x(300);
    panel->set_rotation(90);
    panel->set_scaleX(2);

    // A panel point (x, y) lands on the stage at (300 - y, 2x). So (295, 15) is (7.5, 5) in the
    // panel, inside the button; (250, 150) is (75, 50), on the panel alone; and (500, 15) is off
    // the panel, with only "beneath" under it.
    const Vec2 onButton{295, 15};
    EXPECT_THAT(log.clicks(onButton, onButton), ElementsAre("button", "panel"));
    EXPECT_THAT(log.clicks(onButton, {250, 150}), ElementsAre("panel"));
    EXPECT_THAT(log.clicks(onButton, {500, 15}), IsEmpty());
    button->set_visible(false);
    EXPECT_THAT(log.clicks(onButton, onButton), ElementsAre("panel"));
    // The mask begins at 50, so the panel's point (7.5, 5) is cut off and the press falls through
    // to the object below.
    panel->set_mask(Rect{50, 50, 50, 50});
    EXPECT_THAT(log.clicks(onButton, onButton), ElementsAre("beneath"));
}

TEST(InputTest, TheOverlayTakesAllInputButTheEndOfAnEarlierPress) {
    InputLog log({.device = true});
    Overlay& overlay = log.device.stage().overlay();
    log.addButton(log.device.stage(), "beneath", {0, 0, 900, 600});
    log.listen(overlay.keyUp, [](const KeyReport&) { return "overlay key"; });

    log.device.press({50, 50});
    log.take();
    const auto close = log.addButton(overlay, "close", {0, 0, 10, 10});
    const auto closing = close->clicked.connect([&] { close->removeFromParent(); });
    EXPECT_EQ(close->stage(), &log.device.stage());
    // The press was made before the overlay held anything, so the stage still hears its end, but
    // "beneath" gets no click from it.
    log.device.release({50, 50});
    EXPECT_THAT(log.take(), ElementsAre("end0 50,50", "up 50,50"));

    log.device.tap({50, 50});
    log.device.wheel(1);
    log.device.pressKey(KEY_ESCAPE);
    log.device.touchBegin(1, {5, 5});
    log.device.touchBegin(2, {50, 50});
    log.device.touchEnd(1, {5, 5});
    // The button removed itself when finger 1 was lifted, so the overlay is empty by now. Finger 2
    // went down while it was in use, and its end is still kept from the stage.
    log.device.touchEnd(2, {50, 50});
    EXPECT_THAT(log.take(), ElementsAre("overlay key", "close"));
    // An overlay with nothing in it lets input through again.
    EXPECT_THAT(log.clicks({5, 5}, {5, 5}), ElementsAre("beneath"));
}

class SdlInputTest : public testing::Test {
protected:
    /// As on a display with two pixels to the point.
    void send(const SDL_Event& event) { reportInput(event, {480, 320}, log.device.runtime()); }

    void sendButton(Uint8 button) {
        SDL_Event event{.type = SDL_MOUSEBUTTONDOWN};
        event.button.button = button;
        event.button.x = 10;
        event.button.y = 20;
        send(event);
    }

    void sendFinger(SDL_FingerID id, float x) {
        SDL_Event event{.type = SDL_FINGERDOWN};
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = 0.5F;
        send(event);
    }

    void sendKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{.type = SDL_KEYUP};
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        send(event);
    }

    InputLog log;
};

// The right button is ignored. Mouse positions come in points, so (10, 20) doubles to (20, 40);
// finger positions are fractions of the window, so 0.25 of 960 pixels is 240. SDL's fingers 0 and
// 1 are reported as 1 and 2.
TEST_F(SdlInputTest, PositionsAreInPixelsOnADenseDisplay) {
    sendButton(SDL_BUTTON_RIGHT);
    sendButton(SDL_BUTTON_LEFT);
    sendFinger(0, 0.25F);
    sendFinger(1, 0.75F);
    EXPECT_THAT(log.take(),
                ElementsAre("down 20,40", "begin1 240,320", "down 240,320", "begin2 720,320"));
}

// The first number names the key and ignores Shift; the second is the character typed, 97 for "a"
// and 65 for "A", or 0 when the key types none.
TEST_F(SdlInputTest, KeysGetTheFrameworksCodes) {
    sendKey(SDLK_a);
    sendKey(SDLK_a, KMOD_LSHIFT);
    sendKey(SDLK_7);
    sendKey(SDLK_LEFT);
    sendKey(SDLK_AC_BACK);
    EXPECT_THAT(log.take(), ElementsAre("key 65 97", "key 65 65", "key 55 55", "key 37 0",
                                        "key " + std::to_string(KEY_MENU) + " 0"));
}

}  // namespace
}  // namespace platform
