#pragma once

#include <filesystem>
#include <string>

#include "tools/avatars/cast.h"

namespace avatars {

/// The character's 100 x 100 SVG, whose references to the parts files in `folder` are relative to
/// that folder's parent. The character's `number` in the cast decides the pose.
std::string portrait(const Character& character, std::size_t number,
                     const std::filesystem::path& folder);

}  // namespace avatars
