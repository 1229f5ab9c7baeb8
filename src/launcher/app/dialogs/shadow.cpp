/*
 * Runs the cover as a small state machine, driven by frame updates. Joining the root starts the
 * fade-out. A call to show() stores the callback and starts the fade-in, which ends by hiding the
 * cover and then calling back.
 */
#include "launcher/app/dialogs/shadow.h"

#include <utility>

#include "launcher/app/utils/visible_window.h"
#include "launcher/launcher_module.h"

namespace launcher {

void Shadow::show(core::Module& owner, std::function<void()> callback) {
    const auto cover = launcherOf(owner).shadow.lock();
    if (!cover) return;
    cover->call_back = std::move(callback);
    cover->set_state(STATE_SHOW);
}

Shadow::State Shadow::set_state(State next) {
    // A show() during a fade-in stops here, so the fade runs on and just the callback changes.
    if (next == state) return state;
    state = next;
    set_visible(state != STATE_NONE);
    removeEvent(core::Event::UPDATE);
    if (state != STATE_NONE) addEvent(*this, core::Event::UPDATE);
    return state;
}

void Shadow::construct() {
    Node::construct();
    launcherOf(module()).shadow = std::static_pointer_cast<Shadow>(shared_from_this());
}

void Shadow::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    set_state(STATE_HIDE);
    takePointerEvents(*this, *this);
    addEvent(*this, core::Event::RESIZE);
    resize(event);
}

void Shadow::resize(core::Event& /*event*/) {
    coverVisibleWindow(*this);
}

void Shadow::enterFrame(core::Event& /*event*/) {
    // At 60 frames a second a step is 4 / 60, so a full fade takes 15 frames.
    const double step = get_ifps() * SPEED;
    if (state == STATE_HIDE) {
        if (set_alpha(alpha - step) == 0) set_state(STATE_NONE);
    } else if (set_alpha(alpha + step) == 1) {
        finishShowing();
    }
}

void Shadow::finishShowing() {
    set_state(STATE_NONE);
    // The member is emptied before the call, so a callback that calls show() again keeps its new
    // function.
    if (const auto callback = std::exchange(call_back, nullptr)) callback();
    set_alpha(0);
}

}  // namespace launcher
