#pragma once

#include "core/display/common/node.h"
#include "launcher/config/structure.h"

namespace launcher {

class DialogStars;

/// The stars of the rating dialog; frame n has n of them lit. They follow a press that began on the
/// bar, and the release, wherever it is, gives the rating.
class StarsBar final : public core::Node {
public:
    static constexpr int STARS = 5;

private:
    static constexpr int NO_CHOICE = -1;

    void describe() override { Structure::S_StarsBar(*this); }
    void addToRoot(core::Event& event) override;
    void mouseDown(core::MouseEvent& /*event*/) override { mouse_state = true; }
    void enterFrame(core::Event& event) override;
    void mouseUp(core::MouseEvent& event) override;
    void deactivate(core::Event& event) override;

    bool isChoosing() const;
    void choose(int stars);

    DialogStars* dialog = nullptr;
    int curre_stars = NO_CHOICE;
    bool mouse_state = false;
};

}  // namespace launcher
