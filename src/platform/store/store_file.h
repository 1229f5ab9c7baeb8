#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace platform {

using StoredValue = std::variant<std::string, std::int64_t>;
/// A key's new value from its old one; none for none.
using StoreChange = std::function<std::optional<StoredValue>(const std::optional<StoredValue>&)>;

struct StoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The file is there, but is not a sound store.
struct DamagedStore : StoreError {
    using StoreError::StoreError;
};

// Each call opens the SQLite file and closes it again, so that several programs can share it. The
// file keeps SQLite's plain journal, which works on every file system that SQLite does, and in a
// read-only folder; a file that an earlier version left with a write-ahead log is read as well. A
// read or a write waits for some seconds while another program writes. A failure throws
// `StoreError`.

/// Creates nothing. A value that is neither text nor integer reads as absent.
std::optional<StoredValue> readStoreFile(const std::filesystem::path& file, const std::string& key);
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
