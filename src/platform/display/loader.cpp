/*
 * Swaps modules in two steps: `loadBytes` drops the old one at once, and a timer of zero delay
 * later makes the new one and adds it as a child.
 */
#include "platform/display/loader.h"

#include "platform/runtime.h"

namespace platform {

Loader::Loader(Runtime& runtime) : runtime_(runtime) {}

void Loader::loadBytes(ModuleBytes bytes) {
    unload();
    loading_ = runtime_.after(0, [this, bytes = std::move(bytes)] {
        // The module's start-up code may drop the last reference to this loader, whose members are
        // still needed afterwards.
        runtime_.park(weak_from_this().lock());
        auto content = bytes(runtime_);
        if (!loading_) return;  // the module's own start-up has had it unloaded
        content_ = content;
        addChild(std::move(content));
    });
}

void Loader::unload() {
    loading_.reset();
    if (const auto content = std::exchange(content_, {}).lock()) {
        runtime_.park(content);
        content->removeFromParent();
    }
}

}  // namespace platform
