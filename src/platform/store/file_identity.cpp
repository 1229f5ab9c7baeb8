#include "platform/store/file_identity.h"

#include <sys/stat.h>

namespace platform {
namespace {

FileIdentity identityFrom(const struct stat& status) {
    return {.device = status.st_dev, .inode = status.st_ino};
}

}  // namespace

std::optional<FileIdentity> identityOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return identityFrom(status);
}

std::optional<FileIdentity> identityAt(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityFrom(status);
}

}  // namespace platform
