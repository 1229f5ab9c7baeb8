/*
 * Runs a function in a forked child that has given up root, and hands files over to that user
 * beforehand. The caller gets the child's exit status, or nothing where the switch of user is
 * impossible.
 */
#include "support/ordinary_user.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace support {
namespace {

/// The child's status when it could not become the user.
constexpr int NOT_PERMITTED = 77;

void hand(const std::filesystem::path& path) {
    // Changes a symbolic link itself, not the file it points to.
    if (lchown(path.c_str(), OrdinaryUser::ID, OrdinaryUser::ID) != 0) {
        throw std::filesystem::filesystem_error("cannot hand over", path,
                                                std::error_code(errno, std::generic_category()));
    }
}

}  // namespace

void OrdinaryUser::give(const std::filesystem::path& path) {
    hand(path);
    if (!is_directory(path)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
        hand(entry.path());
    }
}

std::optional<int> OrdinaryUser::run(const std::function<int()>& body) {
    if (geteuid() != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // The user goes last, since without root the groups could no longer be changed.
        if (setgroups(0, nullptr) != 0 || setgid(ID) != 0 || setuid(ID) != 0) {
            _exit(NOT_PERMITTED);
        }
        // Skips the exit handlers and buffered output inherited from the parent. The body must not
        // return 77, which would read as not permitted.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status and counts as failed.
    if (!WIFEXITED(status)) return EXIT_FAILURE;
    if (WEXITSTATUS(status) == NOT_PERMITTED) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace support
