#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

/// Which file a path named when it was looked at. A file keeps it while it is renamed, and no other
/// file takes it while that one is still there.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

/// Empty where the file cannot be opened, with `errno` saying why.
OpenFile openForReading(const std::filesystem::path& path);
/// Of the open file; none where it cannot be told.
std::optional<FileIdentity> identityOf(std::FILE* file);
/// Of the file that the path names now; none where there is none.
std::optional<FileIdentity> identityAt(const std::filesystem::path& path);

}  // namespace platform
