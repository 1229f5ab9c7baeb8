#include "platform/store/store_file.h"

#include <sqlite3.h>

#include <memory>

namespace platform {
namespace {

/// How long a frame may wait for another copy of the program to finish its write.
constexpr int BUSY_TIMEOUT_MS = 250;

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

Database open(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(file.c_str(), &handle);
    Database database(handle, sqlite3_close);
    check(status);
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    check(sqlite3_exec(handle, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)",
                       nullptr, nullptr, nullptr));
    return database;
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

}  // namespace

std::optional<StoredValue> readStoreFile(const std::filesystem::path& file,
                                         const std::string& key) {
    if (std::error_code unreachable; !exists(file, unreachable)) return std::nullopt;
    const Database database = open(file);
    const Statement select = prepare(database, "SELECT value FROM entries WHERE key = ?", key);
    if (check(sqlite3_step(select.get())) != SQLITE_ROW) return std::nullopt;
    return firstColumn(select.get());
}

void writeStoreFile(const std::filesystem::path& file, const std::string& key,
                    const std::optional<StoredValue>& value) {
    std::error_code error;
    create_directories(file.parent_path(), error);
    if (error) throw StoreError(error.message());
    const Database database = open(file);
    const Statement change = prepare(database,
                                     value ? "REPLACE INTO entries (key, value) VALUES (?, ?)"
                                           : "DELETE FROM entries WHERE key = ?",
                                     key);
    if (value) std::visit([&](const auto& content) { bindValue(change, 2, content); }, *value);
    check(sqlite3_step(change.get()));
}

}  // namespace platform
