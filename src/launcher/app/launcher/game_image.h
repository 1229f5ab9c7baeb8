#pragma once

#include <memory>

#include "core/display/common/node.h"
#include "core/display/sprite.h"
#include "launcher/config/structure.h"
#include "platform/bytes.h"
#include "platform/signal.h"

namespace launcher {

/// The host's title picture, at its natural size. Empty when there is none or it is damaged.
class GameImage final : public core::Node {
    void describe() override { Structure::S_GameImage(*this); }
    void addToRoot(core::Event& event) override;
    void removeFromRoot(core::Event& event) override;
    void complete(platform::Bytes file);

    std::shared_ptr<core::Sprite> sprite;
    platform::Subscription loader;
};

}  // namespace launcher
