/*
 * Lays out the pause menu on two frames, an empty one and one with the background and the four
 * buttons, and fits it to the host's stage. Each arrival on the stage rebuilds the second frame
 * and refits the menu. Clicks come back through the buttons to `call`, which passes them to the
 * host as messages, until the host's unload message ends the menu's subscriptions.
 */
#include "shell/_dialog_menu/root.h"

#include <algorithm>

#include "assets/embedded.h"
#include "platform/display/host_stage.h"
#include "platform/display/shape.h"
#include "shell/_dialog_menu/buttons.h"
#include "shell/pictures.h"

namespace shell::dialog_menu {
namespace {

using platform::HostStage;

constexpr int EMPTY_FRAME = 1;
constexpr int BUTTONS_FRAME = 2;

constexpr platform::Vec2 CONTINUE_CENTRE{230, 240};
constexpr platform::Vec2 EXIT_CENTRE{410, 240};
constexpr platform::Vec2 MUSIC_CENTRE{230, 410};
constexpr platform::Vec2 SOUND_CENTRE{410, 410};

/// Dims the match about the sign, on a stage of any likely shape.
constexpr platform::Rect SHADE_AREA{-2000, -2000, 4000, 4000};
constexpr std::uint32_t SHADE_COLOR = 0x1a0e08;
constexpr double SHADE_ALPHA = 0.6;

std::shared_ptr<platform::DisplayObject> makeBackground() {
    const auto shade = std::make_shared<platform::Shape>(SHADE_AREA, SHADE_COLOR);
    shade->set_alpha(SHADE_ALPHA);
    auto bg = std::make_shared<platform::Container>();
    // The shade and the sign are both drawn about this centre, so the shade reaches 2000 units
    // each way from it.
    bg->set_x(Root::WIDTH / 2.0);
    bg->set_y(Root::HEIGHT / 2.0);
    bg->addChild(shade);
    bg->addChild(centredPicture(assets::shell::menu_sign()));
    return bg;
}

}  // namespace

Root::Root() : TimelineClip(BUTTONS_FRAME) {
    stop();
    place(BUTTONS_FRAME, makeBackground);
    placeButton<ButtonContinue>(CONTINUE_CENTRE);
    placeButton<ButtonExit>(EXIT_CENTRE);
    placeButton<ButtonMusic>(MUSIC_CENTRE);
    placeButton<ButtonSound>(SOUND_CENTRE);
    arrivals_ = DisplayObject::addedToStage.connect([this] { addedToStage(); });
}

template <class Button>
void Root::placeButton(platform::Vec2 centre) {
    place(BUTTONS_FRAME, [this, centre] {
        auto button = std::make_shared<Button>(*this);
        button->set_x(centre.x);
        button->set_y(centre.y);
        return button;
    });
}

void Root::call(std::string_view message, const std::string& data) const {
    if (stage()) stage()->dispatch(message, data);
}

bool Root::isOn(std::string_view request, std::string_view answer) const {
    // Without a stage or an answer the setting counts as on; any answer but `ON` counts as off.
    return !stage() || stage()->ask(request, answer).value_or(ON) == ON;
}

void Root::addedToStage() {
    // Arrivals repeat, but the host's messages must be listened to only once.
    if (!std::exchange(is_events_, true)) {
        resizes_ = stage()->listen(HostStage::RESIZE, [this] { resize(); });
        unloading_ = stage()->listen(HostStage::UNLOAD, [this] { unload(); });
    }
    // Passing through the empty frame drops the old buttons, so that the next line makes new ones
    // that ask for the settings again.
    gotoAndStop(EMPTY_FRAME);
    gotoAndStop(BUTTONS_FRAME);
    resize();
}

void Root::resize() {
    if (!stage()) return;
    const platform::Rect area = platform::rectOf(stage()->size());
    const double scale = std::min(area.width / WIDTH, area.height / HEIGHT);
    set_scaleX(scale);
    // The smaller ratio keeps the whole menu visible: a 1280 by 720 stage gives min(2, 1.125) =
    // 1.125, so x is (1280 - 720) / 2 = 280 and y is 0.
    set_scaleY(scale);
    set_x((area.width - WIDTH * scale) / 2);
    set_y((area.height - HEIGHT * scale) / 2);
}

void Root::unload() {
    arrivals_.reset();
    resizes_.reset();
    unloading_.reset();
}

}  // namespace shell::dialog_menu
