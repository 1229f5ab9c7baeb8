#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/file_identity.h"

namespace platform {

using StoredValue = std::variant<std::string, std::int64_t>;
/// A key's new value from its old one; none for none.
using StoreChange = std::function<std::optional<StoredValue>(const std::optional<StoredValue>&)>;

struct StoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The file is there, but its content is not a sound store.
struct DamagedStore : StoreError {
    explicit DamagedStore(const std::string& reason, std::optional<FileIdentity> file = {})
        : StoreError(reason), file(file) {}

    /// The damaged file, where it is known which one it was.
    std::optional<FileIdentity> file;
};

/// What went wrong while a call went on all the same.
using StoreNotice = std::function<void(const std::string& problem)>;

// Each call opens the SQLite file and closes it again, so that several programs can share it. The
// file keeps SQLite's plain journal, which works on every file system that SQLite does, and in a
// read-only folder; a file that an earlier version left with a write-ahead log is read as well. A
// read or a write waits for some seconds while another program writes. A failure throws
// `StoreError`, and only the file's own content throws `DamagedStore`.

/// Creates nothing. A value that is neither text nor integer reads as absent. Where the value may
/// be older than the file's last change, the read tells `notice` why.
std::optional<StoredValue> readStoreFile(const std::filesystem::path& file, const std::string& key,
                                         const StoreNotice& notice = {});
/// Deletes the key when there is no value. The change is made wholly or not at all.
void writeStoreFile(const std::filesystem::path& file, const std::string& key,
                    const std::optional<StoredValue>& value);
/// Reads and writes the key with no other write between; nothing is written when the read fails.
/// Gives the new value.
std::optional<StoredValue> updateStoreFile(const std::filesystem::path& file,
                                           const std::string& key, const StoreChange& change);
/// The file and the files beside it that belong to it, the file first.
std::vector<std::filesystem::path> storeFileParts(const std::filesystem::path& file);

}  // namespace platform
