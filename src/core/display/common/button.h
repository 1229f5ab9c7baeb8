#pragma once

#include "core/display/common/node.h"

namespace core {

/// A node whose frames are the looks of a button. It can be a toggle, and toggles can form radio
/// groups. A button class overrides `onClick`.
class Button : public Node {
public:
    // The looks by frame. A selected button has the pointer over it.
    static constexpr int GOTO_UP_DESELECT = 0;
    static constexpr int GOTO_UP_SELECT = 1;
    static constexpr int GOTO_DOWN_DESELECT = 2;
    static constexpr int GOTO_DOWN_SELECT = 3;
    static constexpr int GOTO_DISABLE_DOWN = 4;
    static constexpr int GOTO_DISABLE_UP = 4;

    static constexpr int NO_GROUP = -1;

    bool set_enabled(bool flag);

    void setToggleable(bool flag) { is_toggleable = flag; }
    bool isToggleable() const { return is_toggleable; }
    bool isToggled() const { return is_toggled; }
    /// Does nothing unless the button is toggleable.
    void setToggled(bool flag, bool switchGroup = true);
    void updateToggled() { set_toggled(is_toggled); }
    /// Shows the down or the up look, and changes no state.
    void set_toggled(bool down);

    int getToggledGroup() const { return toggle_group; }
    void setToggledGroup(int group);
    /// Turns this button on and the rest of its group off.
    void switch_toggled_group();
    static void clearTogledGroup(Module& owner, int group);

    void playSoundClick();

    bool enabled = true;
    bool is_down = false;
    bool is_select = false;
    /// When false, presses show no look and clicks flip no toggle; `onClick` still runs.
    bool user_action = true;
    /// A group's toggled member still accepts clicks.
    bool always_click = false;

protected:
    /// Runs after a toggle has flipped.
    virtual void onClick(MouseEvent& /*event*/) {}

    void addToRoot(Event& event) override;
    void removeFromRoot(Event& event) override;
    void mouseDown(MouseEvent& /*event*/) override { setPressed(true); }
    void mouseUp(MouseEvent& /*event*/) override { setPressed(false); }
    void mouseOver(MouseEvent& /*event*/) override { setHovered(true); }
    void mouseOut(MouseEvent& /*event*/) override { setHovered(false); }
    void mouseClick(MouseEvent& event) override;

private:
    void setPressed(bool pressed);
    void setHovered(bool hovered);
    void leaveGroup();

    bool is_toggleable = false;
    bool is_toggled = false;
    int toggle_group = NO_GROUP;
};

}  // namespace core
