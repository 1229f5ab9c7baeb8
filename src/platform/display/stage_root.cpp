/*
 * Counts a root as arrived from its construction on, and passes objects removed from its tree to
 * the runtime's `park`.
 */
#include "platform/display/stage_root.h"

#include "platform/runtime.h"

namespace platform {

StageRoot::StageRoot(Runtime& runtime) : runtime_(runtime) {
    Container::arrive();
}

void StageRoot::park(std::shared_ptr<DisplayObject> removed) {
    runtime_.park(std::move(removed));
}

}  // namespace platform
