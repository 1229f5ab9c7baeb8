/*
 * Holds a SQLite write open on a thread of its own, so that a test can meet a locked file. The
 * constructor returns only once the lock is held and the value is written but not committed. The
 * thread then sleeps for `holdFor` and commits, and the destructor joins it, so the write is over
 * by then.
 */
#include "support/writing_copy.h"

#include <sqlite3.h>

#include <future>
#include <stdexcept>

namespace support {
namespace {

/// So that a reader who is just then reading does not make the commit fail.
constexpr int BUSY_TIMEOUT_MS = 5000;

void run(sqlite3* database, const std::string& statement) {
    if (sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(statement + ": " + sqlite3_errmsg(database));
    }
}

void beginWrite(sqlite3* database, const std::string& key, std::int64_t value,
                WritingCopy::Lock lock) {
    // Runs before BEGIN and so commits by itself; the table is there even while the entry is still
    // pending.
    run(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
    run(database, lock == WritingCopy::Lock::WHOLE_FILE ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
    run(database,
        "REPLACE INTO entries (key, value) VALUES ('" + key + "', " + std::to_string(value) + ")");
}

}  // namespace

WritingCopy::WritingCopy(const std::filesystem::path& file, const std::string& key,
                         std::int64_t value, std::chrono::milliseconds holdFor, Lock lock) {
    std::promise<void> locked;
    std::future<void> isLocked = locked.get_future();
    // The thread gets copies of the arguments, as it outlives the constructor's call.
    writer_ = std::jthread([file, key, value, holdFor, lock, locked = std::move(locked)]() mutable {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
        try {
            beginWrite(database, key, value, lock);
        } catch (...) {
            // Hands the failure to the constructor, where isLocked.get() throws it again.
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
