/*
 * Subscribes to the host's key signals, updates the list of held keys and only then broadcasts the
 * event through the stage, so a handler that asks isDownKey sees the state after the change. A
 * report that comes during a pause touches neither the list nor the handlers.
 */
#include "core/events/keyboard_input.h"

#include "core/events/keyboard_event.h"
#include "core/stage.h"
#include "core/utils/array_utils.h"

namespace core {

void KeyboardInput::init() {
    platform::HostStage& host = stage_.stage;
    // The lambdas capture this object, so the subscriptions kept here must not outlive it.
    hostListeners_.push_back(host.keyDown.connect([this](const auto& key) { keyboard_down(key); }));
    hostListeners_.push_back(host.keyUp.connect([this](const auto& key) { keyboard_up(key); }));
    hostListeners_.push_back(host.listen(platform::HostStage::UNLOAD, [this] { unload(); }));
}

bool KeyboardInput::isDownKey(int code) const {
    return ArrayUtils::isArray(keys_down, code);
}

void KeyboardInput::keyboard_down(const platform::KeyReport& key) {
    if (stage_.pause) return;
    ArrayUtils::addToArray(keys_down, key.keyCode);
    broadcast(KeyboardEvent::KEY_DOWN, key);
}

void KeyboardInput::keyboard_up(const platform::KeyReport& key) {
    if (stage_.pause) return;
    std::erase(keys_down, key.keyCode);
    broadcast(KeyboardEvent::KEY_UP, key);
}

void KeyboardInput::broadcast(std::string_view type, const platform::KeyReport& key) {
    stage_.broadcast(KeyboardEvent(type, key.keyCode, key.charCode));
}

}  // namespace core
