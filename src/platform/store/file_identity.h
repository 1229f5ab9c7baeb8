#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

/// Which file a path named when it was looked at. A file keeps it while it is renamed, and no other
/// file takes it while that one is still there.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

/// Of the open file; none where it cannot be told.
std::optional<FileIdentity> identityOf(int descriptor);
/// Of the file that the path names now; none where there is none.
std::optional<FileIdentity> identityAt(const std::filesystem::path& path);

}  // namespace platform
