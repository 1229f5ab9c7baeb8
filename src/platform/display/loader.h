#pragma once

#include <functional>
#include <memory>

#include "platform/display/container.h"

namespace platform {

class Runtime;

/// An embedded module: every call makes a fresh copy of it and returns its entry object.
using ModuleBytes = std::function<std::shared_ptr<DisplayObject>(Runtime&)>;

/// Holds one loaded module, whose entry object is its only child.
class Loader : public Container {
public:
    explicit Loader(Runtime& runtime);

    /// The load completes after the current event.
    void loadBytes(ModuleBytes bytes);
    /// Cancels a load under way. A loaded module lives on until the current event is over.
    void unload();

private:
    Runtime& runtime_;
    Subscription loading_;
    std::weak_ptr<DisplayObject> content_;
};

}  // namespace platform
