#pragma once

#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "platform/store/store_file.h"

namespace platform {

/// Texts and integers under text keys, which outlast the program. Nothing here fails: where the
/// file cannot be used there is one warning, and the values hold in memory for this run.
class LocalStore {
public:
    /// Without a file the store is in memory only.
    LocalStore(std::filesystem::path file, std::ostream& warnings);

    std::optional<StoredValue> get(const std::string& key);
    /// The value as text, an integer in decimal.
    std::optional<std::string> getText(const std::string& key);
    void set(const std::string& key, StoredValue value);
    /// Changes the value with no other program's write between its read and its write. Where the
    /// file takes the change, it moves the file's value, never one that only this run holds; a
    /// value that cannot be read is left as it is.
    void update(const std::string& key, const StoreChange& change);
    void remove(const std::string& key);

private:
    /// What this run last saw of a key.
    struct Entry {
        std::optional<StoredValue> value;
        bool unsaved = false;
    };

    void write(const std::string& key, std::optional<StoredValue> value);
    bool attempt(const std::function<void()>& access);
    void setFileAside(const FileIdentity& damaged);
    void warn(const std::string& problem);

    std::filesystem::path file_;
    std::ostream& warnings_;
    bool hasWarned_ = false;
    std::map<std::string, Entry> entries_;
};

/// The named stores of one data folder. No file is touched until a value is read or written.
class LocalStores {
public:
    /// With an empty path the stores are in memory only.
    explicit LocalStores(std::filesystem::path folder = {}, std::ostream& warnings = std::cerr);

    /// The store lives as long as this object.
    LocalStore& open(const std::string& name);

private:
    std::filesystem::path folder_;
    std::ostream& warnings_;
    std::map<std::string, LocalStore> stores_;
};

/// The program's folder under the user's XDG data home; empty for a user without a home.
std::filesystem::path defaultDataFolder();

}  // namespace platform
