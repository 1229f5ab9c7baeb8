#pragma once

#include <any>
#include <string_view>
#include <utility>
#include <vector>

#include "core/display/common/node.h"
#include "core/display/grid9/scale_grid9.h"
#include "launcher/config/structure.h"

namespace launcher {

/// A dialog: it slides in from the left to the middle of the fade, and takes the taps on its area.
/// Only `Shading::createDialog` makes one.
class BaseDialog : public core::Node {
public:
    using Params = std::vector<std::any>;

    /// The name of the child that gives a dialog its size.
    static constexpr std::string_view BACKGROUND = "background";

    void setParams(Params given) { params = std::move(given); }
    void hide() { remove(); }
    void play_sound_show();
    void resize(core::Event& event) override;

    Params params;

private:
    void addToRoot(core::Event& event) override;
    void removeFromRoot(core::Event& event) override;
    void enterFrame(core::Event& event) override;
    core::Point size();

    double target_x = 0;
    double init_x = 0;
    double dialog_width = 0;
};

/// The board that every dialog stands on.
class DialogBG final : public core::ScaleGrid9 {
    void describe() override { Structure::S_DialogBG(*this); }
};

}  // namespace launcher
