#include "support/writing_copy.h"

#include <sqlite3.h>

#include <future>
#include <stdexcept>

namespace support {
namespace {

void run(sqlite3* database, const std::string& statement) {
    if (sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(statement + ": " + sqlite3_errmsg(database));
    }
}

/// Exclusive, so that in a file without a write-ahead log it keeps readers out as well.
void beginWrite(sqlite3* database, const std::string& key, std::int64_t value) {
    run(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
    run(database, "BEGIN EXCLUSIVE");
    run(database,
        "REPLACE INTO entries (key, value) VALUES ('" + key + "', " + std::to_string(value) + ")");
}

}  // namespace

WritingCopy::WritingCopy(const std::filesystem::path& file, const std::string& key,
                         std::int64_t value, std::chrono::milliseconds holdFor) {
    std::promise<void> locked;
    std::future<void> isLocked = locked.get_future();
    writer_ = std::jthread([file, key, value, holdFor, locked = std::move(locked)]() mutable {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        try {
            beginWrite(database, key, value);
        } catch (...) {
            locked.set_exception(std::current_exception());
            sqlite3_close(database);
            return;
        }
        locked.set_value();
        std::this_thread::sleep_for(holdFor);
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);  // a failure shows in the file
        sqlite3_close(database);
    });
    isLocked.get();
}

}  // namespace support
