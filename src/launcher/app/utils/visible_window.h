#pragma once

#include "core/display/common/node.h"
#include "core/module.h"

namespace launcher {

/// Whether the start screen stands upright. Otherwise its top lies along the stage's left edge.
bool isUpright(const core::Module& module);

/// How much of the start screen shows from its top to its bottom, in design pixels.
double visibleLength(const core::Module& module);

/// Stretches a clip at the start screen's origin over all that shows of the screen.
void coverVisibleWindow(core::Clip& clip);

/// Has `listener` hear every pointer event on `target`, so that none reaches what lies beneath.
void takePointerEvents(core::Node& listener, core::Clip& target);

}  // namespace launcher
