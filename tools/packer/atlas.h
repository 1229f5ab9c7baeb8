#pragma once

#include "tools/packer/manifest.h"
#include "tools/packer/picture.h"
#include "tools/packer/renderer.h"

namespace packer {

/// Draws one atlas. Each region's edge pixels are repeated one pixel outwards, so that a stretched
/// region is never filtered against its transparent surroundings.
Picture packAtlas(const Manifest& manifest, int index, Renderer& renderer);

}  // namespace packer
