#include "app/app.h"

#include "assets/embedded.h"
#include "game/game_boot.h"
#include "launcher/launcher_boot.h"
#include "platform/runtime.h"
#include "shell/shell_timeline.h"

namespace app {

std::shared_ptr<platform::DisplayObject> makeEntry(platform::Runtime& runtime,
                                                   const Settings& settings) {
    const shell::Config parts{.LauncherBytes = launcher::moduleBytes(settings.launcher),
                              .GameBytes = game::moduleBytes(),
                              .LauncherImage = assets::shell::title(),
                              .AD_ID = settings.adId};
    if (settings.module.empty()) return std::make_shared<shell::ShellTimeline>(runtime, parts);
    if (settings.module == "game") return parts.GameBytes(runtime);
    runtime.setStageShape(platform::StageShape::Upright);
    return parts.LauncherBytes(runtime);
}

}  // namespace app
