#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/config/fonts.h"
#include "core/config/options.h"
#include "core/display/text_language.h"
#include "core/events/event_dispatcher.h"
#include "core/events/keyboard_input.h"
#include "core/events/mouse_input.h"
#include "core/image_data.h"
#include "core/sound_data.h"
#include "core/stage.h"
#include "platform/runtime.h"

namespace core {

class Button;

/// All the state of one load of a module, which every clip reaches through `Clip::module()`. A
/// module derives from it to add its own. Destructors must not reach it: a removed clip may outlive
/// it by a moment.
class Module {
public:
    Module(platform::Runtime& runtime, Options options, ImageFiles images, SoundFiles sounds);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    virtual ~Module() = default;

    /// Builds the clip tree, as `make<Root<BaseRoot>>(*this, Structure::S_Model)`. The stage calls
    /// it once it knows how the module will be drawn.
    virtual void createRoot() = 0;

    /// The dispatcher that holds all listeners of this type, or null when each clip has its own.
    EventDispatcher* globalDispatcher(std::string_view type);

    platform::Runtime& runtime;
    Options options;
    /// Holds every listener of "update", "animation" and "translation".
    EventDispatcher event_dispatcher;
    Stage stage;
    ImageData imageData;
    SoundData soundData;
    MouseInput mouse;
    KeyboardInput keyboard;
    Fonts fonts;
    TextLanguage language;
    /// The members of each radio group, by group number.
    std::vector<std::vector<std::weak_ptr<Button>>> buttons_groups;
    /// How many `AjaxObject`s have been made.
    int ajax_count = 0;
};

namespace Main {

/// The last step of every module's boot.
inline void main(Module& booted) {
    booted.stage.start();
}

}  // namespace Main

}  // namespace core
