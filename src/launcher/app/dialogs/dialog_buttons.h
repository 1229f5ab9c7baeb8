/*
 * Declares the start screen's buttons. In each, `describe` builds the look from its Structure
 * function and `onClick` holds the action, so a new button needs both.
 */
#pragma once

#include "core/display/common/button.h"
#include "launcher/config/structure.h"

namespace launcher {

// Buttons that open or close a dialog.

class ButtonPlay final : public core::Button {
    void describe() override { Structure::S_ButtonPlay(*this); }
    void onClick(core::MouseEvent& event) override;
};

class ButtonStars final : public core::Button {
    void describe() override { Structure::S_ButtonStars(*this); }
    void onClick(core::MouseEvent& event) override;
};

// Leads to the online dialog, not to the choice of three strengths.
class ButtonPlayerVsAi final : public core::Button {
    void describe() override { Structure::S_ButtonPlayerVsAi(*this); }
    void onClick(core::MouseEvent& event) override;
};

// Closes the last dialog, whichever one the button stands on.
class ButtonClose final : public core::Button {
    void describe() override { Structure::S_ButtonClose(*this); }
    void onClick(core::MouseEvent& event) override;
};

// Buttons that ask for a match, once the cover has faded in.

class ButtonPlayerVsPlayer final : public core::Button {
    void describe() override { Structure::S_ButtonPlayerVsPlayer(*this); }
    void onClick(core::MouseEvent& event) override;
};

// Takes its power from the level drawn for the opponent, so that level must be drawn before the
// action runs.
class ButtonOnlinePlay final : public core::Button {
    void describe() override { Structure::S_ButtonOnlinePlay(*this); }
    void onClick(core::MouseEvent& event) override;
};

// The three strengths are fixed: 0 here, then 0.5 and 1 for the next two.
class ButtonAiEasy final : public core::Button {
    void describe() override { Structure::S_ButtonAiEasy(*this); }
    void onClick(core::MouseEvent& event) override;
};

class ButtonAiNormal final : public core::Button {
    void describe() override { Structure::S_ButtonAiNormal(*this); }
    void onClick(core::MouseEvent& event) override;
};

class ButtonAiHard final : public core::Button {
    void describe() override { Structure::S_ButtonAiHard(*this); }
    void onClick(core::MouseEvent& event) override;
};

}  // namespace launcher
