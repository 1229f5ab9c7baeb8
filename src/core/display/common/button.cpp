/*
 * Turns pointer events into a button's flags, looks and clicks. The handlers change is_down,
 * is_select or is_toggled, and set_toggled then picks the frame that fits them. Radio groups are
 * lists of weak pointers in the module, indexed by group number; a button joins its list in
 * addToRoot and leaves it in removeFromRoot.
 */
#include "core/display/common/button.h"

#include "core/module.h"
#include "core/utils/mouse_utils.h"

namespace core {
namespace {

/// Turns `chosen` on and every other member of the group off.
void chooseInGroup(Module& owner, int group, const Button* chosen) {
    if (group < 0 || group >= std::ssize(owner.buttons_groups)) return;
    // Iterates over a copy, so the loop stays valid if a member's change of look alters the group.
    for (const auto& entry : std::vector(owner.buttons_groups[group])) {
        // Passing false keeps setToggled from calling back into this function without end.
        if (const auto member = entry.lock()) member->setToggled(member.get() == chosen, false);
    }
}

}  // namespace

bool Button::set_enabled(bool flag) {
    enabled = flag;
    updateToggled();
    return flag;
}

void Button::setToggled(bool flag, bool switchGroup) {
    if (!is_toggleable) return;
    is_toggled = flag;
    updateToggled();
    if (switchGroup) switch_toggled_group();
}

void Button::set_toggled(bool down) {
    if (!enabled) {
        gotoAndStop(down ? GOTO_DISABLE_DOWN : GOTO_DISABLE_UP);
    } else if (down) {
        gotoAndStop(is_select ? GOTO_DOWN_SELECT : GOTO_DOWN_DESELECT);
    } else {
        gotoAndStop(is_select ? GOTO_UP_SELECT : GOTO_UP_DESELECT);
    }
}

void Button::setToggledGroup(int group) {
    // Leaving first keeps the button from being listed twice, as addToRoot calls this again with
    // the same number.
    leaveGroup();
    toggle_group = group;
    if (group < 0) return;
    auto& groups = module().buttons_groups;
    // Group 3 in an empty list creates groups 0 to 3.
    if (group >= std::ssize(groups)) groups.resize(group + 1);
    groups[group].push_back(std::static_pointer_cast<Button>(shared_from_this()));
}

void Button::leaveGroup() {
    if (toggle_group < 0) return;
    // toggle_group keeps its number, so addToRoot can join the same group. setToggledGroup has
    // made the list long enough for this index.
    std::erase_if(module().buttons_groups[toggle_group],
                  [this](const auto& member) { return member.lock().get() == this; });
}

void Button::switch_toggled_group() {
    chooseInGroup(module(), toggle_group, this);
}

void Button::clearTogledGroup(Module& owner, int group) {
    chooseInGroup(owner, group, nullptr);
}

void Button::playSoundClick() {
    module().soundData.playSound("click.mp3");
}

void Button::addToRoot(Event& event) {
    Node::addToRoot(event);
    addEvent(*this, MouseEvent::MOUSE_OUT);
    addEvent(*this, MouseEvent::MOUSE_OVER);
    addEvent(*this, MouseEvent::CLICK);
    addEvent(*this, MouseEvent::MOUSE_DOWN);
    // Listens on the root, so that a release outside the button still ends the press.
    addEvent(*root, MouseEvent::MOUSE_UP);
    setToggledGroup(toggle_group);
}

void Button::removeFromRoot(Event& event) {
    Node::removeFromRoot(event);
    MouseEvent leaves(MouseEvent::MOUSE_OUT, 0, 0);
    // The listeners are gone by now, so the hovered look and the pointer cursor are undone by
    // hand.
    if (is_select) mouseOut(leaves);
    leaveGroup();
}

void Button::mouseClick(MouseEvent& event) {
    const bool chosenAlready = is_toggleable && is_toggled && toggle_group >= 0;
    if (!enabled || (chosenAlready && !always_click)) return;
    // With always_click, a group's chosen member flips off here and switch_toggled_group turns it
    // on again, so it stays chosen and onClick still runs.
    if (user_action) setToggled(!is_toggled);
    onClick(event);
    playSoundClick();
}

void Button::setPressed(bool pressed) {
    if (!enabled) return;
    is_down = pressed;
    if (!is_toggleable && user_action) set_toggled(is_down);
}

void Button::setHovered(bool hovered) {
    // Recorded even while disabled, so that set_enabled(true) shows the right look.
    is_select = hovered;
    if (!enabled) return;
    set_toggled(is_toggleable ? is_toggled : is_down);
    MouseUtils::setCursor(module().runtime,
                          hovered ? MouseUtils::CURSOR_POINTER : MouseUtils::CURSOR_DEFAULT);
}

}  // namespace core
