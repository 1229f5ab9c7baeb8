#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace support {

/// A user whom file modes keep out, as they keep out a player. Tests run as root, whom they do not.
class OrdinaryUser {
public:
    /// Nobody's, which every machine has.
    static constexpr uid_t ID = 65534;

    /// Hands the file or folder to this user, with all that is in it.
    static void give(const std::filesystem::path& path);
    /// Runs `body` in a child process as this user, and gives the exit status that `body` gives;
    /// none where this machine lets no test change its user.
    static std::optional<int> run(const std::function<int()>& body);
};

}  // namespace support
