#pragma once

#include <memory>

#include "core/boot.h"
#include "launcher/settings.h"
#include "platform/display/loader.h"

namespace launcher {

/// The start screen, as a module to load.
platform::ModuleBytes moduleBytes(const Settings& settings);

/// The entry object of one load of the start screen.
class LauncherBoot final : public core::Boot {
public:
    LauncherBoot(platform::Runtime& runtime, Settings settings);

private:
    std::unique_ptr<core::Module> createModule(platform::Runtime& runtime) override;

    Settings settings_;
};

}  // namespace launcher
