/*
 * Builds an atlas by rendering the regions that belong to it and copying each to its place with a
 * one-pixel border.
 */
#include "tools/packer/atlas.h"

#include <algorithm>

namespace packer {
namespace {

// Walks one pixel beyond the picture on each side and clamps back to its nearest pixel. A picture
// 4 wide at left 10 fills x 9 to 14, where 9 repeats column 0 and 14 repeats column 3. At the
// atlas's rim the border is cut off.
void pasteWithRepeatedEdge(const Picture& picture, int left, int top, Picture& atlas) {
    const auto [width, height] = picture.size();
    const int right = std::min(left + width, atlas.size().width - 1);
    const int bottom = std::min(top + height, atlas.size().height - 1);
    for (int y = std::max(top - 1, 0); y <= bottom; ++y) {
        const int row = std::clamp(y - top, 0, height - 1);
        for (int x = std::max(left - 1, 0); x <= right; ++x) {
            atlas.setPixel(x, y, picture.pixel(std::clamp(x - left, 0, width - 1), row));
        }
    }
}

}  // namespace

Picture packAtlas(const Manifest& manifest, int index, Renderer& renderer) {
    Picture atlas(manifest.atlases.at(static_cast<std::size_t>(index)));
    for (const Region& region : manifest.regions) {
        if (region.atlas != index) continue;
        pasteWithRepeatedEdge(renderer.render(region.source), region.x, region.y, atlas);
    }
    return atlas;
}

}  // namespace packer
