#pragma once

#include "platform/display/timeline_clip.h"
#include "shell/ads.h"
#include "shell/config.h"
#include "shell/profile.h"
#include "shell/watch.h"

namespace shell {

/// The app's main timeline and the owner of all that outlives a module. Adding it to an empty
/// host stage starts the app.
class ShellTimeline final : public platform::TimelineClip {
public:
    static constexpr int PRELOADER_FRAME = 1;
    static constexpr int LAUNCHER_FRAME = 2;
    static constexpr int ADVERT_FRAME = 3;
    static constexpr int GAME_FRAME = 4;

    ShellTimeline(platform::Runtime& device, Config parts);

    platform::Runtime& runtime;
    const Config config;
    Profile profile;
    Watch watch;
    Ads ads;
};

}  // namespace shell
