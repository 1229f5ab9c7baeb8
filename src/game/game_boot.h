#pragma once

#include "platform/display/loader.h"

namespace game {

/// The game as a host loads it. Every load is a fresh match, and its entry object a `core::Boot`.
platform::ModuleBytes moduleBytes();

}  // namespace game
