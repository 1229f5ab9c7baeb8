/*
 * Opens files and tells them apart by device and inode, so that an open file can be compared with
 * the one its path names now.
 */
#include "platform/store/file_identity.h"

#include <sys/stat.h>

namespace platform {
namespace {

FileIdentity identityFrom(const struct stat& status) {
    return {.device = status.st_dev, .inode = status.st_ino};
}

}  // namespace

OpenFile openForReading(const std::filesystem::path& path) {
    // The `e` closes the file in programs started by this one.
    return {std::fopen(path.c_str(), "rbe"), std::fclose};
}

std::optional<FileIdentity> identityOf(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0) return std::nullopt;
    return identityFrom(status);
}

std::optional<FileIdentity> identityAt(const std::filesystem::path& path) {
    struct stat status {};
    // `stat` follows symbolic links, so the identity is the target's.
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityFrom(status);
}

}  // namespace platform
