#pragma once

#include "core/display/common/node.h"
#include "game/app/described.h"

namespace game {

class Player;

/// One player's half of the screen. The first tap says that he is ready; later ones fire. Against
/// the computer the pad tapped first is the person's, and grows over the whole screen.
class ControlButton : public core::Node {
public:
    static constexpr int FRAME_START = 0;
    static constexpr int FRAME_ANIM = 1;
    static constexpr int FRAME_ENABLE_CONTROL = 2;

    void start_game();

    /// The computer plays this side.
    bool computer = false;

private:
    void addToRoot(core::Event& event) override;
    void mouseClick(core::MouseEvent& event) override;

    /// This side's fighter in the round now being played.
    virtual Player& fighter() = 0;
    ControlButton& otherPad();

    void click();
    void set_ai_mode();
    void activation_ai();
    void setting_buttons();
};

class ControlButtonPlayer_1 final
    : public Described<ControlButton, Structure::S_ControlButtonPlayer_1> {
    Player& fighter() override;
};

class ControlButtonPlayer_2 final
    : public Described<ControlButton, Structure::S_ControlButtonPlayer_2> {
    Player& fighter() override;
};

/// Holds both pads, and starts them once every person is ready.
class ContainerControl final : public Described<core::Node, Structure::S_ContainerControl> {
public:
    void anim_confirm_end();

private:
    int count_confirm = 2;
};

/// The turning rings that ask for the ready tap.
class AnimWaitClick final : public Described<core::Node, Structure::S_AnimWaitClick> {
    void addToRoot(core::Event& event) override;
};

/// The tick mark that answers it.
class AnimConfirmClick final : public Described<core::Node, Structure::S_AnimConfirmClick> {
    void addToRoot(core::Event& event) override;
    void stop_anim();
};

}  // namespace game
