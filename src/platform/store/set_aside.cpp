#include "platform/store/set_aside.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/store/store_file.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

/// As long as SQLite waits for another copy's write: setting aside takes a few renames.
constexpr auto LOCK_WAIT = std::chrono::seconds(5);
constexpr auto LOCK_RETRY = std::chrono::milliseconds(2);

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Held by the copy that sets the file aside, until the file has gone: SQLite's own locks are of
/// another kind, so this one keeps out only other copies that set it aside. A file system without
/// such locks does without.
void lockAgainstOtherCopies(std::FILE* file) {
    const auto deadline = std::chrono::steady_clock::now() + LOCK_WAIT;
    while (flock(fileno(file), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        if (std::chrono::steady_clock::now() > deadline) {
            throw StoreError("is being set aside by another copy of the program");
        }
        std::this_thread::sleep_for(LOCK_RETRY);
    }
}

/// A rename that fails where the new name is taken. Some file systems, network ones among them,
/// cannot rename so; a second name made for the file and the loss of its first do the same. Where
/// a file system has no second names either, as FAT, a look at the new name must do.
std::error_code moveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return lastError();
    if (link(from.c_str(), to.c_str()) == 0) {
        return unlink(from.c_str()) == 0 ? std::error_code() : lastError();
    }
    if (errno != EPERM && errno != EOPNOTSUPP) return lastError();
    std::error_code error;
    if (exists(to, error)) return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".damaged-" + std::to_string(number);
        const std::vector<fs::path> parts = storeFileParts(name);
        const auto isTaken = [](const fs::path& part) {
            std::error_code unreachable;
            return exists(part, unreachable);
        };
        if (std::none_of(parts.begin(), parts.end(), isTaken)) return name;
    }
}

}  // namespace

std::optional<fs::path> setStoreFileAside(const fs::path& file, const FileIdentity& damaged) {
    const OpenFile found = openForReading(file);
    if (!found) {
        if (errno == ENOENT) return std::nullopt;
        throw StoreError(lastError().message());
    }
    if (identityOf(found.get()) != damaged) return std::nullopt;
    lockAgainstOtherCopies(found.get());
    // No other copy moves the file now, so it is still there unless one moved it before the lock.
    if (identityAt(file) != damaged) return std::nullopt;

    const fs::path name = unusedNameBeside(file);
    const std::vector<fs::path> parts = storeFileParts(file);
    const std::vector<fs::path> newParts = storeFileParts(name);
    // The file last: once it has gone, another copy may make a new one, with a journal of its own.
    for (std::size_t part = parts.size(); part-- > 0;) {
        const std::error_code error = moveWithoutReplacing(parts[part], newParts[part]);
        const bool isMissing = error == std::errc::no_such_file_or_directory;
        if (error && (part == 0 || !isMissing)) throw StoreError(error.message());
    }
    return name;
}

}  // namespace platform
