#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace platform {

using StoredValue = std::variant<std::string, std::int64_t>;

struct StoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The file is there, but is not a sound store.
struct DamagedStore : StoreError {
    using StoreError::StoreError;
};

// Each call opens the SQLite file and closes it again, so that several programs can share it. A
// failure throws `StoreError`.

/// Creates nothing. A value that is neither text nor integer reads as absent.
std::optional<StoredValue> readStoreFile(const std::filesystem::path& file, const std::string& key);
/// Deletes the key when there is no value. The change is made wholly or not at all.
void writeStoreFile(const std::filesystem::path& file, const std::string& key,
                    const std::optional<StoredValue>& value);

}  // namespace platform
