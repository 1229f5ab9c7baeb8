/*
 * Turns the settings into a function that creates a LauncherBoot, which in turn creates the
 * LauncherModule.
 */
#include "launcher/launcher_boot.h"

#include <utility>

#include "launcher/launcher_module.h"

namespace launcher {

platform::ModuleBytes moduleBytes(const Settings& settings) {
    // Captures a copy, because the returned function may run after the caller's settings are gone.
    return [settings](platform::Runtime& runtime) {
        return std::make_shared<LauncherBoot>(runtime, settings);
    };
}

LauncherBoot::LauncherBoot(platform::Runtime& runtime, Settings settings)
    : Boot(runtime), settings_(std::move(settings)) {}

std::unique_ptr<core::Module> LauncherBoot::createModule(platform::Runtime& runtime) {
    return std::make_unique<LauncherModule>(runtime, settings_);
}

}  // namespace launcher
