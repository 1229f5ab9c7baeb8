#pragma once

#include "core/display/common/node.h"

namespace launcher {

/// The base of the root clip. It settles, once per load, whether the start screen stands upright or
/// lies turned on a stage that is wider than tall.
class BaseRoot : public core::Node {
public:
    static constexpr int FRAME_UPRIGHT = 1;
    static constexpr int FRAME_TURNED = 2;

protected:
    void construct() override;
    void addToRoot(core::Event& event) override;
};

}  // namespace launcher
