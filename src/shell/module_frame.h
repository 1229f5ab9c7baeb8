#pragma once

#include <memory>

#include "platform/display/loader.h"
#include "shell/frame_clip.h"

namespace shell {

/// A frame's clip that runs a module and answers its messages.
class ModuleFrame : public FrameClip {
protected:
    using FrameClip::FrameClip;

    /// Starts loading the module, behind the waiting indicator.
    void load(const platform::ModuleBytes& bytes);
    /// Sends "unload", unloads the module and leaves the main timeline alone on the stage.
    void removeLoader();

    void onSetMusic(const std::string& text) { timeline.profile.setMusic(text); }
    void onSetSound(const std::string& text) { timeline.profile.setSound(text); }

private:
    std::shared_ptr<platform::Loader> loader_;
};

}  // namespace shell
