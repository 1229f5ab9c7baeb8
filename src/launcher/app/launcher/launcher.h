#pragma once

#include "core/display/common/node.h"
#include "launcher/config/structure.h"

namespace launcher {

/// The start screen. It keeps its top on the edge of the visible window.
class Launcher final : public core::Node {
    void describe() override { Structure::S_Launcher(*this); }
    void addToRoot(core::Event& event) override;
    void resize(core::Event& event) override;
};

/// The background, and the strip that stays at the bottom of the visible window.
class LauncherBg final : public core::Node {
    void describe() override { Structure::S_LauncherBg(*this); }
    void addToRoot(core::Event& event) override;
    void resize(core::Event& event) override;

    core::Clip* top_item = nullptr;
};

}  // namespace launcher
