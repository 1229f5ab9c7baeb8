/*
 * Builds the parts of a module and picks the dispatcher that some event types share.
 */
#include "core/module.h"

#include <utility>

namespace core {

// Members are built in the order of their declaration. The `options` parameter is moved from
// first, so the tick length is read from the member.
Module::Module(platform::Runtime& runtime, Options options, ImageFiles images, SoundFiles sounds)
    : runtime(runtime),
      options(std::move(options)),
      stage(*this),
      imageData(runtime, stage, std::move(images)),
      soundData(runtime, this->options.IFPS, std::move(sounds)),
      mouse(*this),
      keyboard(stage),
      language(event_dispatcher) {}

EventDispatcher* Module::globalDispatcher(std::string_view type) {
    if (type == Event::UPDATE || type == Event::ANIMATION || type == Event::TRANSLATION) {
        return &event_dispatcher;
    }
    if (type == MouseEvent::SCROLLING_X || type == MouseEvent::SCROLLING_Y) {
        return &mouse.event_dispatcher;
    }
    return nullptr;
}

}  // namespace core
