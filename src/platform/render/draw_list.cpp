/*
 * Splits the patches into runs of neighbours with the same picture and blend mode. Pictures A, A,
 * B, A give three batches, which keeps the drawing order.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace platform {

std::vector<Batch> DrawList::batches() const {
    std::vector<Batch> batches;
    for (auto first = patches.begin(); first != patches.end();) {
        const auto end = std::find_if(first, patches.end(), [&](const Patch& patch) {
            return patch.picture != first->picture || patch.blendMode != first->blendMode;
        });
        // A view into `patches`, valid only until that list changes.
        batches.emplace_back(first, end);
        first = end;
    }
    return batches;
}

}  // namespace platform
