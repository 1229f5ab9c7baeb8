/*
 * Creates and starts a module once its entry object is on a stage with a size, trying again by
 * timer while the size is still zero.
 */
#include "core/boot.h"

namespace core {
namespace {

constexpr double RETRY_MILLISECONDS = 1;

}  // namespace

Boot::Boot(platform::Runtime& runtime)
    : runtime_(runtime), arrival_(addedToStage.connect([this] { bootWhenReady(); })) {}

void Boot::bootWhenReady() {
    // A second arrival must not replace a running module, and a retry may fire after the entry has
    // left the stage.
    if (module_ || !stage()) return;
    if (const platform::Size size = stage()->size(); size.width <= 0 || size.height <= 0) {
        retry_ = runtime_.after(RETRY_MILLISECONDS, [this] { bootWhenReady(); });
        return;
    }
    module_ = createModule(runtime_);
    Main::main(*module_);
}

}  // namespace core
