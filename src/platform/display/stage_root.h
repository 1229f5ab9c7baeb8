#pragma once

#include "platform/display/container.h"

namespace platform {

class Runtime;

/// The top of a display tree: whatever hangs under it is on stage.
class StageRoot : public Container {
public:
    explicit StageRoot(Runtime& runtime);

    Runtime& runtime() const { return runtime_; }
    using Container::dropChildren;

private:
    void park(std::shared_ptr<DisplayObject> removed) override;

    Runtime& runtime_;
};

}  // namespace platform
