#include "platform/store/store_file.h"

#include <sqlite3.h>

#include <memory>

namespace platform {
namespace {

/// How long a write may wait for another copy of the program to finish its own. With the
/// write-ahead log only writes ever wait, and only while another copy writes; a frame that waits
/// that long is better than a lost value.
constexpr int BUSY_TIMEOUT_MS = 5000;

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    // The statements here are fixed, so a plain error means that the table is not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw DamagedStore(sqlite3_errstr(status));
    }
    throw StoreError(sqlite3_errstr(status));
}

void run(const Database& database, const char* sql) {
    check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

Database open(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.c_str(), &handle);
    Database database(handle, sqlite3_close);
    check(status);
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    return database;
}

/// Closing would otherwise check the log into the damaged file and delete it, before the file can
/// be set aside together with it.
void keepLog(const Database& database) {
    int isPersistent = 1;
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &isPersistent);
}

/// Gives what `access` gives of the file's table, which it makes if need be.
template <class Access>
auto withTable(const std::filesystem::path& file, const Access& access) {
    const Database database = open(file);
    try {
        run(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
        // With the log, readers go on while another copy writes. Where the file system cannot
        // share the log's memory, the file keeps its journal and readers wait as writers do.
        sqlite3_exec(database.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        return access(database);
    } catch (const DamagedStore&) {
        keepLog(database);
        throw;
    }
}

void makeFolderOf(const std::filesystem::path& file) {
    std::error_code error;
    create_directories(file.parent_path(), error);
    if (error) throw StoreError(error.message());
}

void bindValue(const Statement& statement, int index, const std::string& text) {
    check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
}

void bindValue(const Statement& statement, int index, std::int64_t number) {
    check(sqlite3_bind_int64(statement.get(), index, number));
}

Statement prepare(const Database& database, const char* sql, const std::string& key) {
    sqlite3_stmt* handle = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    Statement statement(handle, sqlite3_finalize);
    bindValue(statement, 1, key);
    return statement;
}

std::optional<StoredValue> firstColumn(sqlite3_stmt* row) {
    const int type = sqlite3_column_type(row, 0);
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(row, 0)};
    if (type != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return std::string(text, sqlite3_column_bytes(row, 0));
}

std::optional<StoredValue> select(const Database& database, const std::string& key) {
    const Statement select = prepare(database, "SELECT value FROM entries WHERE key = ?", key);
    if (check(sqlite3_step(select.get())) != SQLITE_ROW) return std::nullopt;
    return firstColumn(select.get());
}

void put(const Database& database, const std::string& key,
         const std::optional<StoredValue>& value) {
    const Statement change = prepare(database,
                                     value ? "REPLACE INTO entries (key, value) VALUES (?, ?)"
                                           : "DELETE FROM entries WHERE key = ?",
                                     key);
    if (value) std::visit([&](const auto& content) { bindValue(change, 2, content); }, *value);
    check(sqlite3_step(change.get()));
}

}  // namespace

std::optional<StoredValue> readStoreFile(const std::filesystem::path& file,
                                         const std::string& key) {
    if (std::error_code unreachable; !exists(file, unreachable)) return std::nullopt;
    return withTable(file, [&](const Database& database) { return select(database, key); });
}

void writeStoreFile(const std::filesystem::path& file, const std::string& key,
                    const std::optional<StoredValue>& value) {
    makeFolderOf(file);
    withTable(file, [&](const Database& database) { put(database, key, value); });
}

std::optional<StoredValue> updateStoreFile(const std::filesystem::path& file,
                                           const std::string& key, const StoreChange& change) {
    makeFolderOf(file);
    return withTable(file, [&](const Database& database) {
        // Immediate, so that no other copy can write between the read and the write. A failure
        // before the end leaves the transaction to be rolled back as the file is closed.
        run(database, "BEGIN IMMEDIATE");
        std::optional<StoredValue> value = change(select(database, key));
        put(database, key, value);
        run(database, "COMMIT");
        return value;
    });
}

std::vector<std::filesystem::path> storeFileParts(const std::filesystem::path& file) {
    const std::string name = file.string();
    return {file, name + "-journal", name + "-wal", name + "-shm"};
}

}  // namespace platform
