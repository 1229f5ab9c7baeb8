/*
 * Decides what the program runs and which atlas files its first screens need. makeEntry wraps both
 * modules as functions that create them on demand, then either passes these to the shell or calls
 * one directly to run that module alone.
 */
#include "app/app.h"

#include "assets/embedded.h"
#include "game/game_boot.h"
#include "launcher/launcher_boot.h"
#include "platform/runtime.h"
#include "shell/shell_timeline.h"

namespace app {

std::vector<platform::Bytes> startScreenAtlases() {
    // The launcher's other atlases hold only what its dialogs show.
    const auto atlases = assets::launcherPictures().atlases;
    // The indexes follow the order of the launcher's atlas table, which must keep the start
    // screen's pictures in its first two entries.
    return {atlases[0].png, atlases[1].png};
}

std::vector<platform::Bytes> matchAtlases() {
    return {assets::gamePictures().atlases[0].png};
}

std::shared_ptr<platform::DisplayObject> makeEntry(platform::Runtime& runtime,
                                                   const Settings& settings) {
    const shell::Config parts{.LauncherBytes = launcher::moduleBytes(settings.launcher),
                              .GameBytes = game::moduleBytes(),
                              .LauncherImage = assets::shell::title(),
                              .AD_ID = settings.adId};
    if (settings.module.empty()) return std::make_shared<shell::ShellTimeline>(runtime, parts);
    if (settings.module == "game") return parts.GameBytes(runtime);
    // Reached for any other name, not just "launcher". The shape is set before the module is made.
    runtime.setStageShape(platform::StageShape::Upright);
    return parts.LauncherBytes(runtime);
}

}  // namespace app
