/*
 * Measures a dialog, places it just beyond the left edge and lets each frame fade and slide it to
 * the middle of the fade. Removing it makes Shading update.
 */
#include "launcher/app/dialogs/base_dialog.h"

#include "core/module.h"
#include "core/utils/math_utils.h"
#include "launcher/app/dialogs/shading.h"
#include "launcher/config/tables.h"

namespace launcher {
namespace {

/// Opacity per second.
constexpr double SPEED = 4;

}  // namespace

void BaseDialog::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    // The handler does nothing, but a tap on the dialog must not reach the fade and close it.
    addEvent(*this, core::MouseEvent::CLICK);
    // Must come before `init_x` is set, since it measures `dialog_width`.
    resize(event);
    addEvent(*this, core::Event::UPDATE);
    addEvent(*this, core::Event::RESIZE);
    init_x = -dialog_width;
    set_x(init_x);
    set_alpha(0);
    play_sound_show();
}

void BaseDialog::removeFromRoot(core::Event& event) {
    Node::removeFromRoot(event);
    Shading::updateShading(module());
}

void BaseDialog::play_sound_show() {
    module().soundData.playSound(SOUND_SHOW_DIALOG);
}

void BaseDialog::enterFrame(core::Event& /*event*/) {
    // Opacity is also the progress of the slide: at 4 per second, both take a quarter of a second.
    set_alpha(alpha + get_ifps() * SPEED);
    set_x(core::MathUtils::lerp(init_x, target_x, alpha));
    if (alpha == 1) removeEvent(core::Event::UPDATE);
}

void BaseDialog::resize(core::Event& /*event*/) {
    Clip& fade = *findParent<Shading>()->fade;
    const auto [width, height] = size();
    dialog_width = width;
    target_x = (fade.get_width() - width) / 2;
    set_y((fade.get_height() - height) / 2);
}

core::Point BaseDialog::size() {
    Clip* board = getChildByName(BACKGROUND);
    // Without a board the whole clip is measured. With one, its offset counts, and parts that
    // stick out do not.
    if (!board) return {get_width(), get_height()};
    return {board->x + board->get_width(), board->y + board->get_height()};
}

}  // namespace launcher
