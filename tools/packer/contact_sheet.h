#pragma once

#include "tools/packer/manifest.h"
#include "tools/packer/picture.h"
#include "tools/packer/renderer.h"

namespace packer {

/// Every region and picture of a manifest at its own size, labelled, for review.
Picture contactSheet(const Manifest& manifest, Renderer& renderer);

}  // namespace packer
