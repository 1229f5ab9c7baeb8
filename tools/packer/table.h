#pragma once

#include <string>

#include "tools/packer/manifest.h"

namespace packer {

/// The C++ source that defines `assets::<module>Pictures()` and embeds `<module>/atlas_<n>.png`.
std::string tableSource(const Manifest& manifest, const std::string& module);

}  // namespace packer
