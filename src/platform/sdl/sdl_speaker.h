#pragma once

#include <memory>

#include "platform/audio/speaker.h"

namespace platform {

/// The system's default sound device. It starts and ends SDL's audio by itself, on a thread of its
/// own, and must be destroyed before SDL is shut down.
std::unique_ptr<Speaker> makeSdlSpeaker();

}  // namespace platform
