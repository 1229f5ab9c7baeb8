#pragma once

#include <SDL.h>

#include "platform/geometry.h"

namespace platform {

class Runtime;

/// Hands a mouse, touch or key event to the runtime, and ignores any other. `window` is the size of
/// the runtime's screen in the units of mouse events.
void reportInput(const SDL_Event& event, Size window, Runtime& runtime);

}  // namespace platform
