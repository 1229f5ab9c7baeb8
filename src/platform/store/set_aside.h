#pragma once

#include <filesystem>
#include <optional>

#include "platform/store/file_identity.h"

namespace platform {

/// Moves a damaged store file, with the files beside it that belong to it, to the first name
/// `<file>.damaged-<n>` that is free for all of them, and gives that name. Copies of the program
/// that find the same damage at once move it once: where the path no longer names the damaged
/// file, another copy has moved it, and nothing is moved. Nothing is ever moved in place of a file
/// that is already there. A failure throws `StoreError`.
std::optional<std::filesystem::path> setStoreFileAside(const std::filesystem::path& file,
                                                       const FileIdentity& damaged);

}  // namespace platform
