#pragma once

#include "launcher/app/dialogs/shading.h"
#include "launcher/config/structure.h"

namespace launcher {

/// Gives a dialog class its `show`.
template <class Self>
class Dialog : public BaseDialog {
public:
    /// Opens a new dialog of this class above all others.
    static void show(core::Module& owner) { Shading::createDialog<Self>(owner); }
};

/// One player or two?
class DialogOpponents final : public Dialog<DialogOpponents> {
    void describe() override { Structure::S_DialogOpponents(*this); }
};

/// Presents the computer as someone met online.
class DialogOnline final : public Dialog<DialogOnline> {
    void describe() override { Structure::S_DialogOnline(*this); }
};

/// The computer at one of three strengths. No control opens it.
class DialogChoiceAI final : public Dialog<DialogChoiceAI> {
    void describe() override { Structure::S_DialogChoiceAI(*this); }
};

/// An empty board, behind the about button, which is disabled.
class DialogSponsorship final : public Dialog<DialogSponsorship> {
    void describe() override { Structure::S_DialogSponsorship(*this); }
};

}  // namespace launcher
