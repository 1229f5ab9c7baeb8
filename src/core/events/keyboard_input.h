#pragma once

#include <string_view>
#include <vector>

#include "platform/input.h"
#include "platform/signal.h"

namespace core {

class Stage;

/// Turns the host's key reports into `KeyboardEvent`s, and drops them while the stage is paused.
class KeyboardInput {
public:
    explicit KeyboardInput(Stage& stage) : stage_(stage) {}

    void init();
    void unload() { hostListeners_.clear(); }
    bool isDownKey(int code) const;

    /// The keys held, in the order in which they went down.
    std::vector<int> keys_down;

private:
    void keyboard_down(const platform::KeyReport& key);
    void keyboard_up(const platform::KeyReport& key);
    void broadcast(std::string_view type, const platform::KeyReport& key);

    Stage& stage_;
    std::vector<platform::Subscription> hostListeners_;
};

}  // namespace core
