#include "platform/store/store_file.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cstdio>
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

/// SQLite's plain error from one of the fixed statements here. The table may not be ours, but the
/// same error comes of much else, so only a look at the table tells.
struct RefusedStatement : StoreError {
    using StoreError::StoreError;
};

int check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
        throw DamagedStore(sqlite3_errstr(status));
    }
    if (status == SQLITE_ERROR) throw RefusedStatement(sqlite3_errstr(status));
    throw StoreError(sqlite3_errstr(status));
}

void run(const Database& database, const char* sql) {
    check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

/// Opening reads nothing of the file yet, so no failure of it says that the file is damaged.
Database open(const std::string& name, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    Database database(handle, sqlite3_close);
    if (status != SQLITE_OK) throw StoreError(sqlite3_errstr(status));
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    return database;
}

void bindValue(const Statement& statement, int index, const std::string& text) {
    check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
}

void bindValue(const Statement& statement, int index, std::int64_t number) {
    check(sqlite3_bind_int64(statement.get(), index, number));
}

/// The key is bound, not copied, so it must outlive the statement: a temporary one cannot.
Statement prepare(const Database& database, const char* sql, std::string&& key) = delete;
Statement prepare(const Database& database, const char* sql, const std::string& key) {
    sqlite3_stmt* handle = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    Statement statement(handle, sqlite3_finalize);
    bindValue(statement, 1, key);
    return statement;
}

/// Whether the file's `entries` is the table that this program makes.
bool holdsOurTable(const Database& database) {
    const std::string table = "entries";
    const Statement shape =
        prepare(database,
                "SELECT group_concat(name || ' ' || pk) = 'key 1,value 0'"
                " FROM pragma_table_info(?1)"
                " WHERE (SELECT type FROM sqlite_schema WHERE name = ?1) = 'table'",
                table);
    return check(sqlite3_step(shape.get())) == SQLITE_ROW &&
           sqlite3_column_int(shape.get(), 0) == 1;
}

/// Closing would otherwise check the log into the damaged file and delete it, before the file can
/// be set aside together with it.
void keepLog(const Database& database) {
    int isPersistent = 1;
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &isPersistent);
}

/// A URI that SQLite reads as the file's own path, whatever the path holds: an empty host, then the
/// absolute path with every byte but letters, digits and a few marks escaped. A path that begins
/// with two slashes would otherwise give its first folder as the host.
std::string uriOf(const std::filesystem::path& file, std::string_view query) {
    constexpr std::string_view UNRESERVED = "-._~/";
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::error_code error;
    const std::filesystem::path path = absolute(file, error);
    if (error) throw StoreError(error.message());
    std::string uri = "file://";
    for (const char letter : path.string()) {
        const auto byte = static_cast<unsigned char>(letter);
        if (std::isalnum(byte) || UNRESERVED.find(letter) != std::string_view::npos) {
            uri += letter;
        } else {
            uri += {'%', DIGITS[byte >> 4], DIGITS[byte & 0xF]};
        }
    }
    return uri.append("?").append(query);
}

/// What the first bytes of a file say of it.
struct Header {
    /// Not the start of an SQLite file. SQLite would empty such a file's journal as it opened it,
    /// so it is set aside before SQLite sees it.
    bool isForeign = false;
    /// As the header of every file that an earlier version wrote asks.
    bool asksForLog = false;
    /// The file that these bytes are of.
    std::optional<FileIdentity> file;
};

Header readHeader(const std::filesystem::path& file) {
    constexpr std::string_view MAGIC("SQLite format 3\0", 16);
    constexpr std::size_t VERSIONS_AT = 18;  // the versions needed to write and to read
    constexpr std::string_view WITH_LOG("\2\2");
    const OpenFile stream = openForReading(file);
    if (!stream) return {};
    std::array<char, VERSIONS_AT + WITH_LOG.size()> bytes{};
    const std::string_view start(bytes.data(),
                                 std::fread(bytes.data(), 1, bytes.size(), stream.get()));
    return {
        .isForeign = !MAGIC.starts_with(start.substr(0, MAGIC.size())),
        .asksForLog = start.size() == bytes.size() && start.ends_with(WITH_LOG),
        .file = identityOf(stream.get()),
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
        return;
    }
    // The index that a killed copy left is SQLite's no longer, since it kept its own in memory.
    // The lock, held until the file is closed, shows that no other copy uses that index either.
    if (readHeader(file).asksForLog) return;
    std::error_code missing;
    std::filesystem::remove(file.string() + "-shm", missing);
}

/// Whether SQLite can read the file, with its log, as it is opened. It cannot where the player may
/// make no file beside it and the log or its index is missing.
bool readsWithLog(const Database& database) {
    const int status = sqlite3_exec(database.get(), "SELECT count(*) FROM sqlite_schema", nullptr,
                                    nullptr, nullptr);
    if (status == SQLITE_READONLY || status == SQLITE_CANTOPEN) return false;
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) keepLog(database);
    check(status);
    return true;
}

/// A log that holds commits, as a copy killed before it closed the file leaves.
bool holdsALog(const std::filesystem::path& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file.string() + "-wal", missing);
    return !missing && size > 0;
}

/// Opens a file that keeps an earlier version's log, as where the player may not change its folder:
/// for reading and writing where that works, else for reading, else as a file that nothing
/// changes. SQLite reads the last only without its log.
Database openWithLog(const std::filesystem::path& file, const StoreNotice& notice) {
    if (Database database = open(file); readsWithLog(database)) return database;
    if (Database database = open(uriOf(file, "mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        readsWithLog(database)) {
        return database;
    }
    if (notice && holdsALog(file)) {
        notice("has a log beside it that cannot be read here, so its last changes are missing");
    }
    return open(uriOf(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

/// Opens the file with the plain journal, if need be after leaving an earlier version's log.
Database openJournaled(const std::filesystem::path& file, const Header& header,
                       const StoreNotice& notice) {
    if (header.isForeign) throw DamagedStore(sqlite3_errstr(SQLITE_NOTADB));
    if (!header.asksForLog) return open(file);
    leaveLog(file);
    if (!readHeader(file).asksForLog) return open(file);
    return openWithLog(file, notice);
}

/// Gives what `access` gives of the file's table, which it makes if need be.
template <class Access>
auto withTable(const Database& database, const Access& access) {
    try {
        run(database, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)");
        return access(database);
    } catch (const RefusedStatement&) {
        if (holdsOurTable(database)) throw;
        keepLog(database);
        throw DamagedStore("its table is another program's");
    } catch (const DamagedStore&) {
        keepLog(database);
        throw;
    }
}

/// As `withTable`, on the file; damage names the file that it was found in.
template <class Access>
auto withFile(const std::filesystem::path& file, const Access& access,
              const StoreNotice& notice = {}) {
    const Header header = readHeader(file);
    try {
        return withTable(openJournaled(file, header, notice), access);
    } catch (const DamagedStore& damage) {
        throw DamagedStore(damage.what(), header.file);
    }
}

void makeFolderOf(const std::filesystem::path& file) {
    std::error_code error;
    create_directories(file.parent_path(), error);
    if (error) throw StoreError(error.message());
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

std::optional<StoredValue> readStoreFile(const std::filesystem::path& file, const std::string& key,
                                         const StoreNotice& notice) {
    if (std::error_code unreachable; !exists(file, unreachable)) return std::nullopt;
    return withFile(
        file, [&](const Database& database) { return select(database, key); }, notice);
}

void writeStoreFile(const std::filesystem::path& file, const std::string& key,
                    const std::optional<StoredValue>& value) {
    makeFolderOf(file);
    withFile(file, [&](const Database& database) { put(database, key, value); });
}

std::optional<StoredValue> updateStoreFile(const std::filesystem::path& file,
                                           const std::string& key, const StoreChange& change) {
    makeFolderOf(file);
    return withFile(file, [&](const Database& database) {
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
