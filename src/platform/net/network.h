#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/bitmap_data.h"
#include "platform/signal.h"

namespace platform {

/// Downloads over http and https that never block a frame. Each reports exactly once, after the
/// current event, unless its subscription was cancelled first.
class Network {
public:
    /// Reports no text on any failure.
    Subscription getText(const std::string& address,
                         std::function<void(std::optional<std::string>)> done);
    /// Reports null on any failure.
    Subscription getPicture(const std::string& address,
                            std::function<void(std::shared_ptr<BitmapData>)> done);
};

}  // namespace platform
