/*
 * Ties the steps of the app to the frames of one timeline, each with a function that makes its
 * clip.
 */
#include "shell/shell_timeline.h"

#include "platform/runtime.h"
#include "shell/ads_frame.h"
#include "shell/game_loader.h"
#include "shell/launcher_loader.h"
#include "shell/preloader_clip.h"

namespace shell {

// Members are built in the order of their declaration, so runtime, config and watch must stay
// declared ahead of ads, which takes them.
ShellTimeline::ShellTimeline(platform::Runtime& device, Config parts)
    : TimelineClip(GAME_FRAME),
      runtime(device),
      config(std::move(parts)),
      profile(runtime.stores()),
      watch(*this),
      ads(runtime, watch, config.AD_ID) {
    place(PRELOADER_FRAME, [this] { return std::make_shared<PreloaderClip>(*this); });
    place(LAUNCHER_FRAME, [this] { return std::make_shared<LauncherLoader>(*this); });
    place(ADVERT_FRAME, [this] { return std::make_shared<AdsFrame>(*this); });
    place(GAME_FRAME, [this] { return std::make_shared<GameLoader>(*this); });
}

}  // namespace shell
