#include "platform/store/store_file.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <fstream>
#include <memory>
#include <string_view>

namespace platform {
namespace {

/// How long an access may wait for another copy of the program to finish its write. Reads wait as
/// writes do, so that neither ever takes the lack of a value for the value; a frame that waits that
/// long is better than a lost value.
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

Database open(const std::string& name, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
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

/// The path as a URI's, every byte but letters, digits and a few marks escaped.
std::string uriPath(const std::filesystem::path& file) {
    constexpr std::string_view UNRESERVED = "-._~/";
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string escaped;
    for (const char letter : file.string()) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || UNRESERVED.find(letter) != std::string_view::npos) {
            escaped += letter;
        } else {
            escaped += {'%', DIGITS[byte >> 4], DIGITS[byte & 0xF]};
        }
    }
    return escaped;
}

/// What the first bytes of a file say of it.
struct Header {
    /// Not the start of an SQLite file. SQLite would empty such a file's journal as it opened it,
    /// so it is set aside before SQLite sees it.
    bool isForeign = false;
    /// As the header of every file that an earlier version wrote asks.
    bool asksForLog = false;
};

Header readHeader(const std::filesystem::path& file) {
    constexpr std::string_view MAGIC("SQLite format 3\0", 16);
    constexpr std::size_t VERSIONS_AT = 18;  // the versions needed to write and to read
    constexpr std::string_view WITH_LOG("\2\2");
    std::array<char, VERSIONS_AT + WITH_LOG.size()> bytes{};
    std::ifstream stream(file, std::ios::binary);
    stream.read(bytes.data(), bytes.size());
    const std::string_view start(bytes.data(), stream.gcount());
    return {
        .isForeign = !MAGIC.starts_with(start.substr(0, MAGIC.size())),
        .asksForLog = start.size() == bytes.size() && start.ends_with(WITH_LOG),
    };
}

/// The log needs memory shared through a file beside the store, which a read-only folder cannot
/// hold and some network folders cannot map; the plain journal needs neither. With the exclusive
/// lock SQLite keeps the log's index in its own memory, so the log can be left on either. A file
/// that cannot leave it, being read-only, busy or damaged, is used as it is.
void leaveLog(const std::filesystem::path& file) {
    const Database database = open(file, SQLITE_OPEN_READWRITE);
    try {
        run(database, "PRAGMA locking_mode = EXCLUSIVE");
        run(database, "PRAGMA journal_mode = DELETE");
    } catch (const StoreError&) {
        keepLog(database);
    }
}

/// Opens the file with the plain journal, if need be after leaving an earlier version's log.
Database openJournaled(const std::filesystem::path& file) {
    const Header header = readHeader(file);
    if (header.isForeign) throw DamagedStore(sqlite3_errstr(SQLITE_NOTADB));
    if (!header.asksForLog) return open(file);
    leaveLog(file);
    Database database = open(file);
    if (!readHeader(file).asksForLog || sqlite3_db_readonly(database.get(), "main") != 1) {
        return database;
    }
    // SQLite reads a file with a log in a read-only folder only as a file that nothing changes.
    // Such a log is empty unless its program was killed before it closed the file.
    return open("file:" + uriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

/// Gives what `access` gives of the file's table, which it makes if need be.
template <class Access>
auto withTable(const std::filesystem::path& file, const Access& access) {
    const Database database = openJournaled(file);
    try {
        run(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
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
