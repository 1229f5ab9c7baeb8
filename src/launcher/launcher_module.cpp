/*
 * Gives the start screen's module its options, pictures and sounds, and creates its root from the
 * BaseRoot class and the S_Model scene.
 */
#include "launcher/launcher_module.h"

#include <utility>

#include "core/root.h"
#include "launcher/config/base_root.h"
#include "launcher/config/structure.h"
#include "launcher/config/tables.h"

namespace launcher {

LauncherModule::LauncherModule(platform::Runtime& runtime, Settings settings)
    : Module(runtime, initialOptions(), imageFiles(), soundFiles()),
      settings(std::move(settings)) {}

void LauncherModule::createRoot() {
    core::make<core::Root<BaseRoot>>(*this, Structure::S_Model);
}

}  // namespace launcher
