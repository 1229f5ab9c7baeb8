#pragma once

#include "core/display/common/node.h"

namespace core {

/// A frame of nine children whose corners keep their size on screen when it is scaled. Children
/// 0 to 2 are the bottom row, 3 to 5 the middle and 6 to 8 the top, each from left to right.
class ScaleGrid9 : public Node {
public:
    double set_scaleX(double value) override;
    double set_scaleY(double value) override;
    /// Does nothing off the root, at scale 0, or without exactly nine children.
    void updateLayout();

    /// What the frame fills, in its own space.
    Rectangle base_rect;

protected:
    void construct() override;
    void addToRoot(Event& event) override;
};

}  // namespace core
