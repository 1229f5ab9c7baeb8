#include "platform/store/local_stores.h"

#include <cstdlib>
#include <utility>

#include "platform/store/set_aside.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* PROGRAM_NAME = "brindle-duel";

/// How often one access finds the file damaged and sets it aside before it gives up. A second time
/// means that another copy set the file aside and made a new one just as damaged.
constexpr int MOST_SETTINGS_ASIDE = 2;

fs::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

LocalStore::LocalStore(fs::path file, std::ostream& warnings)
    : file_(std::move(file)), warnings_(warnings) {}

std::optional<StoredValue> LocalStore::get(const std::string& key) {
    Entry& entry = entries_[key];
    if (!entry.unsaved) {
        attempt([&] { entry.value = readStoreFile(file_, key, [this](auto& why) { warn(why); }); });
    }
    return entry.value;
}

std::optional<std::string> LocalStore::getText(const std::string& key) {
    const auto value = get(key);
    if (!value) return std::nullopt;
    if (const auto* number = std::get_if<std::int64_t>(&*value)) return std::to_string(*number);
    return std::get<std::string>(*value);
}

void LocalStore::set(const std::string& key, StoredValue value) {
    write(key, std::move(value));
}

void LocalStore::update(const std::string& key, const StoreChange& change) {
    Entry& entry = entries_[key];
    if (attempt([&] { entry = {updateStoreFile(file_, key, change), false}; })) return;
    // Then the change holds for this run only. It moves this run's own value, or else what the
    // file holds; a value that cannot be read is left as it is.
    const auto read = [&] { entry.value = readStoreFile(file_, key); };
    if (entry.unsaved || file_.empty() || attempt(read)) entry = {change(entry.value), true};
}

void LocalStore::remove(const std::string& key) {
    write(key, std::nullopt);
}

void LocalStore::write(const std::string& key, std::optional<StoredValue> value) {
    const bool saved = attempt([&] { writeStoreFile(file_, key, value); });
    entries_[key] = {std::move(value), !saved};
}

/// Whether the access went through, if need be on a new file in place of a damaged one.
bool LocalStore::attempt(const std::function<void()>& access) {
    if (file_.empty()) return false;
    try {
        for (int settingsAside = 0;; ++settingsAside) {
            try {
                access();
                return true;
            } catch (const DamagedStore& damage) {
                if (!damage.file || settingsAside == MOST_SETTINGS_ASIDE) throw;
                setFileAside(*damage.file);
            }
        }
    } catch (const StoreError& error) {
        warn(std::string("cannot be used (") + error.what() + "); changes last for this run only");
        return false;
    }
}

/// With its log and journal, which would otherwise be taken for those of the new file. Where
/// another copy of the program has set it aside already, that copy has said so.
void LocalStore::setFileAside(const FileIdentity& damaged) {
    if (const auto name = setStoreFileAside(file_, damaged)) {
        warn("is damaged and was set aside as " + name->filename().string());
    }
}

void LocalStore::warn(const std::string& problem) {
    if (std::exchange(hasWarned_, true)) return;
    warnings_ << PROGRAM_NAME << ": warning: " << file_.string() << ' ' << problem << '\n';
}

LocalStores::LocalStores(fs::path folder, std::ostream& warnings)
    : folder_(std::move(folder)), warnings_(warnings) {}

LocalStore& LocalStores::open(const std::string& name) {
    const fs::path file = folder_.empty() ? fs::path() : folder_ / (name + ".sqlite");
    return stores_.try_emplace(name, file, warnings_).first->second;
}

fs::path defaultDataFolder() {
    const fs::path dataHome = environmentPath("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / PROGRAM_NAME;
    const fs::path home = environmentPath("HOME");
    return home.empty() ? fs::path() : home / ".local/share" / PROGRAM_NAME;
}

}  // namespace platform
