/*
 * Takes the players from the ready tap to the fight. A pad's first tap moves it to its animation
 * frame, and `AnimConfirmClick` reports to `ContainerControl` when its animation has ended. Once
 * enough reports are in, the container starts both pads, which from then on turn taps into shots.
 * Against the computer, the first tap also decides which pad is the computer's.
 */
#include "game/app/interface/control_pads.h"

#include "game/app/game.h"
#include "game/app/interface/play_to_end.h"
#include "game/app/level/level.h"
#include "game/app/player/fighters.h"
#include "game/app/sound.h"
#include "game/config/options.h"
#include "game/game_module.h"

namespace game {

void ControlButton::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    // A finger fires as it lands, and every finger counts.
    if (module().stage.isDeviceRuntime) {
        addEvent(*this, core::MouseEvent::TOUCH_BEGIN, {this, &ControlButton::mouseClick});
    } else {
        addEvent(*this, core::MouseEvent::CLICK);
    }
}

void ControlButton::mouseClick(core::MouseEvent& event) {
    Node::mouseClick(event);
    // Without this return, a tap on the computer's pad would go on to mark the person's pad as the
    // computer's as well.
    if (computer) return;
    set_ai_mode();
    // A tap during `FRAME_ANIM` matches neither case and does nothing.
    if (currentFrame == FRAME_START) {
        gotoAndStop(FRAME_ANIM);
        Sound::click(module());
    } else if (currentFrame == FRAME_ENABLE_CONTROL) {
        click();
    }
}

void ControlButton::click() {
    fighter().shot();
}

// Relies on the parent holding exactly the two pads.
ControlButton& ControlButton::otherPad() {
    const auto pads = parent->findChildren<ControlButton>();
    return *(pads.front() == this ? pads.back() : pads.front());
}

void ControlButton::set_ai_mode() {
    if (!GameModule::of(*this).api.isTwoPlayer()) otherPad().computer = true;
}

void ControlButton::start_game() {
    gotoAndStop(FRAME_ENABLE_CONTROL);
    activation_ai();
    setting_buttons();
}

void ControlButton::activation_ai() {
    if (computer) fighter().activationAi();
}

// Runs for both pads, but only the computer's does the work. It shrinks to one unit just outside
// the origin, out of the way of the person's pad, which is widened to the window.
void ControlButton::setting_buttons() {
    if (!computer) return;
    set_x(-1);
    set_y(-1);
    set_width(1);
    set_height(1);

    ControlButton& persons = otherPad();
    persons.set_x(0);
    persons.set_y(0);
    persons.set_width(Options::WINDOW_WIDTH);
}

// Looked up on each call, because every new round replaces the level and its fighters, and a
// stored pointer would dangle.
Player& ControlButtonPlayer_1::fighter() {
    return *findParent<Game>()->findChild<Level>()->findChild<Player_1>();
}

Player& ControlButtonPlayer_2::fighter() {
    return *findParent<Game>()->findChild<Level>()->findChild<Player_2>();
}

void ContainerControl::anim_confirm_end() {
    // With two people the count goes from 2 to 1 to 0, so the second report starts the game.
    // Against the computer the first one does.
    count_confirm = GameModule::of(*this).api.isTwoPlayer() ? count_confirm - 1 : 0;
    if (count_confirm != 0) return;
    for (ControlButton* pad : findChildren<ControlButton>()) pad->start_game();
}

void AnimWaitClick::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    play();
}

void AnimConfirmClick::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    playToEnd(*this, [this] { stop_anim(); });
}

void AnimConfirmClick::stop_anim() {
    stop();
    findParent<ContainerControl>()->anim_confirm_end();
}

}  // namespace game
