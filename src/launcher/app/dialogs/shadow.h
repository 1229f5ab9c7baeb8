#pragma once

#include <functional>

#include "core/display/common/node.h"
#include "launcher/config/structure.h"

namespace launcher {

/// The cover over the whole start screen. It fades away when the screen appears, fades in before a
/// match, and takes all input while it shows.
class Shadow final : public core::Node {
public:
    enum State { STATE_BUILT = -1, STATE_HIDE, STATE_NONE, STATE_SHOW };

    /// Opacity per second.
    static constexpr double SPEED = 4;

    /// Fades the cover in, hides it again and calls back. A later call replaces the callback.
    static void show(core::Module& owner, std::function<void()> callback);

    State set_state(State next);

private:
    void describe() override { Structure::S_Shadow(*this); }
    void construct() override;
    void addToRoot(core::Event& event) override;
    void resize(core::Event& event) override;
    void enterFrame(core::Event& event) override;
    void finishShowing();

    State state = STATE_BUILT;
    std::function<void()> call_back;
};

}  // namespace launcher
