/*
 * Tries the key and value stores on real SQLite files in a temporary folder, through restarts,
 * competing processes, damaged files and places that cannot be written. A restart is played by
 * building a new `LocalStores` on the same folder, and other copies of the program by forked
 * children. Two outcomes recur: a file that holds no usable store is set aside under a numbered
 * name and a new one begun, while a file that cannot be written leaves the changes in memory for
 * that run. The stores report trouble to one text stream, and counting its lines shows that they
 * warn as often as they should and no more.
 */
#include "platform/store/local_stores.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "support/limited_file_system.h"
#include "support/loopback_server.h"
#include "support/ordinary_user.h"
#include "support/temporary_folder.h"
#include "support/writing_copy.h"

namespace platform {
namespace {

class LocalStoresTest : public testing::Test {
protected:
    // In `start().open("a")` the stores live until the end of the statement, so the next statement
    // finds them destroyed and sees only what reached the file.
    LocalStores start() { return LocalStores(folder, warnings); }
    // Relies on each warning being one line. The count grows over all the stores started in a
    // test, until the text is reset.
    long warningCount() const { return std::ranges::count(warnings.str(), '\n'); }

    // A missing file gives an empty string, as an empty one does.
    static std::string contentsOf(const std::filesystem::path& file) {
        return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    }

    // Needs a whole number to be there already: the empty optional is not checked, and text would
    // throw.
    static std::optional<StoredValue> addTwo(const std::optional<StoredValue>& value) {
        return std::get<std::int64_t>(*value) + 2;
    }

    /// A store file with its level, in the journal mode given, closed as an earlier version of
    /// the program closed it.
    void writeAsAnEarlierVersion(const std::string& journal, int level) {
        create_directories(folder);
        sqlite3* database = nullptr;
        sqlite3_open((folder / "a.sqlite").c_str(), &database);
        // The statements can run again on a file that is already there: the table is kept and the
        // level replaced. WAL mode is recorded in the file itself, so later connections find it.
        for (const std::string& statement : {
                 "PRAGMA journal_mode = " + journal,
                 std::string("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value)"),
                 "REPLACE INTO entries (key, value) VALUES ('level', " + std::to_string(level) +
                     ")",
             }) {
            EXPECT_EQ(sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr),
                      SQLITE_OK)
                << sqlite3_errmsg(database);
        }
        // Closing the last connection to a file in WAL mode moves the log into the file and
        // deletes it, so nothing is left beside it.
        sqlite3_close(database);
    }

    /// Commits the level to the log of a file in WAL mode, as a copy of an earlier version that
    /// was killed before it closed the file: the log, and the index of it, stay beside the file.
    void leaveInTheLog(int level) {
        // The change is made in a child because the log must outlive a connection that is never
        // closed. The parent waits, so the log is complete when this returns.
        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy > 0) {
            waitpid(copy, nullptr, 0);
            return;
        }
        sqlite3* database = nullptr;
        sqlite3_open((folder / "a.sqlite").c_str(), &database);
        const std::string change =
            "REPLACE INTO entries (key, value) VALUES ('level', " + std::to_string(level) + ")";
        // Leaves without closing the database, which would empty the log, and without running
        // destructors, which would take the parent's temporary folder along.
        _exit(sqlite3_exec(database, change.c_str(), nullptr, nullptr, nullptr));
    }

    /// Starts `count` child processes at one moment, each running `body`; gives whether every one
    /// of them ended with success.
    static bool runCopiesAtOnce(int count, const std::function<bool()>& body) {
        // The pipe serves as a gate. A child's read blocks as long as any process holds the
        // writing end, and returns at once when the parent, the last holder, closes it.
        std::array<int, 2> startingGun{};
        if (pipe(startingGun.data()) != 0) return false;
        std::vector<pid_t> copies;
        for (int copy = 0; copy < count; ++copy) {
            copies.push_back(fork());
            if (copies.back() != 0) continue;
            // Without this the child would hold the gate shut against itself and wait forever.
            close(startingGun[1]);
            char ignored = 0;
            [[maybe_unused]] const auto shot = read(startingGun[0], &ignored, 1);
            // `_exit` skips the destructors of the test, so no child removes the folder the others
            // use. Only the exit status reaches the parent; expectations that fail in a child do
            // not.
            _exit(body() ? 0 : 1);
        }
        close(startingGun[0]);
        close(startingGun[1]);  // which sets them all off
        bool succeeded = true;
        for (const pid_t copy : copies) {
            int status = 1;
            // A fork that failed left -1 here; its status stays 1 and counts as a failure. The
            // loop goes on after one, so that every child is waited for.
            if (copy > 0) waitpid(copy, &status, 0);
            succeeded = succeeded && status == 0;
        }
        return succeeded;
    }

    // Starts from 0 when there is no value, so copies can count on a new store without one of them
    // setting it first.
    static std::optional<StoredValue> addOne(const std::optional<StoredValue>& value) {
        return (value ? std::get<std::int64_t>(*value) : 0) + 1;
    }

    /// The same folder by a path that begins with two slashes.
    std::filesystem::path doubleSlashed() const { return "/" + folder.string(); }

    support::TemporaryFolder home;
    // Neither of these two levels exists at first; the store has to make them when it first
    // writes.
    std::filesystem::path folder = home.path() / "share" / "game";
    std::ostringstream warnings;
};

TEST_F(LocalStoresTest, KeepsValuesAndTheirTypesAcrossARestart) {
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end. With the quote and a byte that is not UTF-8, it would show up careless quoting or
    // cutting in keys and values.
    const std::string awkward("it's\0\xFF", 6);
    {
        LocalStores stores = start();
        LocalStore& store = stores.open("a");
        EXPECT_FALSE(store.get("text"));
        // Reading from a store that does not exist must leave no trace on the disk.
        EXPECT_FALSE(exists(folder));
        store.set("text", "7");
        store.set("number", 7);
        store.set("empty", "");
        store.set(awkward, awkward);
        store.set("gone", 1);
        store.remove("gone");
    }
    LocalStores stores = start();
    LocalStore& store = stores.open("a");
    // The text "7" and the number 7 stay different values after the restart, though `getText`
    // gives "7" for the number as well.
    EXPECT_EQ(store.get("text"), StoredValue("7"));
    EXPECT_EQ(store.get("number"), StoredValue(7));
    EXPECT_EQ(store.getText("number"), "7");
    EXPECT_EQ(store.getText("empty"), "");
    EXPECT_EQ(store.getText(awkward), awkward);
    EXPECT_FALSE(store.get("gone"));
    EXPECT_FALSE(stores.open("b").get("text"));
    EXPECT_EQ(warningCount(), 0);
}

TEST_F(LocalStoresTest, TwoProgramsSeeEachOthersWrites) {
    LocalStores one = start();
    LocalStores other = start();
    one.open("a").set("key", 1);
    other.open("a").set("key", 2);
    // The first program wrote 1 itself, so getting 2 shows that it reads the file again rather
    // than recalling its own value.
    EXPECT_EQ(one.open("a").get("key"), StoredValue(2));
}

TEST_F(LocalStoresTest, WaitsForAnotherProgramsWriteToReadAndToWrite) {
    using namespace std::chrono_literals;
    LocalStores stores = start();
    stores.open("a").set("key", 1);
    {
        // The other copy is at work on the same file for a second. A read in that time has to wait
        // and give 2, not the old 1, and a write has to wait and get through, both without a
        // warning.
        const support::WritingCopy other(folder / "a.sqlite", "key", 2, 1s);
        EXPECT_EQ(start().open("a").get("key"), StoredValue(2));
        stores.open("a").set("another", 3);
    }
    EXPECT_EQ(start().open("a").get("key"), StoredValue(2));
    EXPECT_EQ(start().open("a").get("another"), StoredValue(3));
    EXPECT_EQ(warningCount(), 0);
}

TEST_F(LocalStoresTest, ChangesThatCopiesMakeAtOnceAddUp) {
    constexpr int COPIES = 4;
    constexpr int CHANGES = 50;
    start().open("a").set("level", 0);
    EXPECT_TRUE(runCopiesAtOnce(COPIES, [&] {
        // Each child opens its own stores after the fork, since an SQLite connection must not be
        // carried across one.
        LocalStores stores = start();
        for (int change = 0; change < CHANGES; ++change) stores.open("a").update("level", addOne);
        return warningCount() == 0;
    }));
    // Reading and writing back must be one step for this to reach 4 * 50 = 200; whenever two
    // copies started from the same level, one change would be lost.
    EXPECT_EQ(start().open("a").get("level"), StoredValue(COPIES * CHANGES));
}

/// As when the program is started twice by a double click, on a file that is not a store.
TEST_F(LocalStoresTest, CopiesThatStartTogetherOnADamagedFileSetItAsideOnce) {
    constexpr int COPIES = 8;
    constexpr int CHANGES = 20;
    // Whether the copies collide depends on timing, so the race is run several times.
    constexpr int TRIALS = 5;
    const std::string damage = "rubbish, not a store";
    for (int trial = 0; trial < TRIALS; ++trial) {
        create_directories(folder);
        std::ofstream(folder / "a.sqlite") << damage;
        EXPECT_TRUE(runCopiesAtOnce(COPIES, [&] {
            LocalStores stores = start();
            for (int change = 0; change < CHANGES; ++change) {
                stores.open("a").update("level", addOne);
            }
            // A warning that the file was set aside is allowed here, but not one with these words.
            return warnings.str().find("cannot be used") == std::string::npos;
        })) << trial;
        // All 8 * 20 = 160 changes must be in the new store. A copy that took the new store for
        // the damaged one would move it away with the changes in it, and leave a second damaged
        // file.
        EXPECT_EQ(start().open("a").get("level"), StoredValue(COPIES * CHANGES)) << trial;
        EXPECT_EQ(contentsOf(folder / "a.sqlite.damaged-1"), damage) << trial;
        EXPECT_FALSE(exists(folder / "a.sqlite.damaged-2")) << trial;
        // With the folder gone, the next trial numbers its damaged files from 1 again.
        std::filesystem::remove_all(folder);
    }
}

TEST_F(LocalStoresTest, MovesTheFilesValueAfterAChangeThatHeldForThisRunOnly) {
    using namespace std::chrono_literals;
    // Has to be longer than the store itself waits for a lock; otherwise the first update would
    // reach the file and give 72 at once instead of 42.
    constexpr auto PAST_THE_WAIT = 6s;
    LocalStores stores = start();
    LocalStore& store = stores.open("a");
    store.set("level", 40);
    {
        const support::WritingCopy other(folder / "a.sqlite", "level", 70, PAST_THE_WAIT,
                                         support::WritingCopy::Lock::WRITES);
        store.update("level", addTwo);
        EXPECT_EQ(store.get("level"), StoredValue(42));
    }
    // The file can be written again and holds the other copy's 70, so the change starts from there
    // and gives 72. Starting from the 42 held in memory would give 44 and wipe out the other
    // copy's value.
    store.update("level", addTwo);
    EXPECT_EQ(start().open("a").get("level"), StoredValue(72));
    EXPECT_EQ(warningCount(), 1);
}

/// Every value is read, and every change holds, where SQLite can do less than here.
TEST_F(LocalStoresTest, KeepsEveryValueWhereTheFileSystemIsLimited) {
    using Limit = support::LimitedFileSystem::Limit;
    // A file in WAL mode normally needs shared memory for the index of its log, and one in DELETE
    // mode does not, so both limits are tried on both.
    for (const char* journal : {"WAL", "DELETE"}) {
        writeAsAnEarlierVersion(journal, 40);
        {
            const support::LimitedFileSystem limited(Limit::NO_SHARED_MEMORY);
            LocalStores stores = start();
            EXPECT_EQ(stores.open("a").get("level"), StoredValue(40)) << journal;
            stores.open("a").update("level", addTwo);
            stores.open("a").set("sound", "false");
            EXPECT_EQ(start().open("a").get("level"), StoredValue(42)) << journal;
            EXPECT_EQ(start().open("a").getText("sound"), "false") << journal;
            EXPECT_EQ(warningCount(), 0) << journal;
        }
        writeAsAnEarlierVersion(journal, 23);
        {
            const support::LimitedFileSystem limited(Limit::READ_ONLY);
            LocalStores stores(doubleSlashed(), warnings);
            LocalStore& store = stores.open("a");
            EXPECT_EQ(store.get("level"), StoredValue(23)) << journal;
            // The change must hold for this run, so the next update starts from 21 and returns to
            // 23; starting from the file again would give 25.
            store.update("level", [](const auto& value) { return std::get<1>(*value) - 2; });
            EXPECT_EQ(store.get("level"), StoredValue(21)) << journal;
            store.update("level", addTwo);
            EXPECT_EQ(store.get("level"), StoredValue(23)) << journal;
            EXPECT_EQ(start().open("a").get("level"), StoredValue(23)) << journal;
        }
        // Two changes failed to reach the file, but the player is told once.
        EXPECT_EQ(warningCount(), 1) << journal;
        EXPECT_FALSE(exists(folder / "a.sqlite.damaged-1")) << journal;
        std::filesystem::remove_all(folder);
        // Empties the text so that the next journal mode is counted from 0.
        warnings.str("");
    }
}

/// Where the player may not make files, the file is read all the same, with the last commits of a
/// log that an earlier version left, and the changes hold for the run. Each is read through a path
/// that begins with two slashes, which names the same folder.
TEST_F(LocalStoresTest, ReadsEveryFileThatThePlayerMayNotChangeTheFolderOf) {
    enum class Log { NONE, LEFT, LEFT_WITHOUT_ITS_INDEX };
    struct Case {
        const char* name;
        std::filesystem::perms folderMode;
        std::filesystem::perms fileMode;
        Log log;
        std::int64_t level;
    };
    using enum std::filesystem::perms;
    const auto open = owner_all | group_read | group_exec | others_read | others_exec;
    const auto closed = open & ~owner_write;
    const auto readable = owner_read | group_read | others_read;
    // The expected level tells how far the log can be used. With its index beside it, the last
    // commit, 77, is read. Without one, and in a folder where none can be made, the store falls
    // back to the 23 in the file itself and its warning mentions the log.
    for (const Case& test : {
             Case{"a folder closed to new files", closed, readable | owner_write, Log::NONE, 23},
             Case{"a log left in it", closed, readable, Log::LEFT, 77},
             Case{"a log without its index", closed, readable, Log::LEFT_WITHOUT_ITS_INDEX, 23},
             Case{"a read-only file", open, readable, Log::NONE, 23},
         }) {
        writeAsAnEarlierVersion("WAL", 23);
        if (test.log != Log::NONE) leaveInTheLog(77);
        if (test.log == Log::LEFT_WITHOUT_ITS_INDEX) remove(folder / "a.sqlite-shm");
        // Permission bits do not hold back root, so the files are handed to an ordinary user and
        // the checks run as that user.
        support::OrdinaryUser::give(home.path());
        for (const auto& part : storeFileParts(folder / "a.sqlite")) {
            if (exists(part)) permissions(part, test.fileMode);
        }
        permissions(folder, test.folderMode);
        const auto status = support::OrdinaryUser::run([&] {
            {
                LocalStores stores(doubleSlashed(), warnings);
                LocalStore& store = stores.open("a");
                EXPECT_EQ(store.get("level"), StoredValue(test.level)) << test.name;
                store.update("level", addTwo);
                EXPECT_EQ(store.get("level"), StoredValue(test.level + 2)) << test.name;
                EXPECT_EQ(warningCount(), 1) << test.name;
                const bool warnsOfTheLog = warnings.str().find("log") != std::string::npos;
                EXPECT_EQ(warnsOfTheLog, test.log == Log::LEFT_WITHOUT_ITS_INDEX) << test.name;
            }
            // A new start finds the first level, not two more, so the change was kept out of the
            // file.
            EXPECT_EQ(start().open("a").get("level"), StoredValue(test.level)) << test.name;
            // The checks inside report through this status, which is compared outside.
            return HasFailure() ? 1 : 0;
        });
        if (!status) GTEST_SKIP() << "this machine lets no test change its user";
        EXPECT_EQ(status, 0) << test.name;
        EXPECT_FALSE(exists(folder / "a.sqlite.damaged-1")) << test.name;
        // Files cannot be removed from a folder that is closed to writing, so it is opened first.
        permissions(folder, open);
        std::filesystem::remove_all(folder);
    }
}

TEST_F(LocalStoresTest, TakesTheLastCommitsOfAnEarlierVersionsLogAndLeavesNothingBeside) {
    writeAsAnEarlierVersion("WAL", 23);
    leaveInTheLog(77);
    EXPECT_EQ(start().open("a").get("level"), StoredValue(77));
    for (const auto& part : storeFileParts(folder / "a.sqlite")) {
        // Of all the parts, only the main file may be left once the store has been closed.
        EXPECT_EQ(exists(part), part == folder / "a.sqlite") << part;
    }
    EXPECT_EQ(warningCount(), 0);
}

TEST_F(LocalStoresTest, HoldsValuesInMemoryWithOneWarningWhenItCannotWrite) {
    // Puts a plain file where the parent folder should be, so the store's folder cannot be made.
    std::ofstream(folder.parent_path()) << "a file in the folder's way";
    LocalStores stores = start();
    LocalStore& store = stores.open("a");
    store.set("kept", 1);
    store.set("gone", 2);
    store.remove("gone");
    store.update("kept", [](const auto& value) { return StoredValue(std::get<1>(*value) + 1); });
    EXPECT_EQ(store.get("kept"), StoredValue(2));
    EXPECT_FALSE(store.get("gone"));
    // Four changes were made in memory, with one warning for them all.
    EXPECT_EQ(warningCount(), 1);
}

TEST_F(LocalStoresTest, SetsEveryDamagedFileAsideAndStartsAfresh) {
    create_directories(folder);
    // The second round writes rubbish over the store that the first one began, so it must be set
    // aside under the next number, leaving the first damaged file as it was.
    for (const char* damage : {"first rubbish", "second rubbish"}) {
        for (const char* part : {"", "-journal", "-wal", "-shm"}) {
            std::ofstream(folder / ("a.sqlite" + std::string(part))) << damage << part;
        }
        LocalStores stores = start();
        EXPECT_FALSE(stores.open("a").get("key"));
        stores.open("a").set("key", 1);
    }
    EXPECT_EQ(start().open("a").get("key"), StoredValue(1));
    EXPECT_EQ(contentsOf(folder / "a.sqlite.damaged-1"), "first rubbish");
    EXPECT_EQ(contentsOf(folder / "a.sqlite.damaged-2"), "second rubbish");
    // The files beside the database move with it under the same number. Left in place, an old
    // journal or log could be taken for the new file's.
    EXPECT_EQ(contentsOf(folder / "a.sqlite.damaged-2-journal"), "second rubbish-journal");
    EXPECT_EQ(contentsOf(folder / "a.sqlite.damaged-2-wal"), "second rubbish-wal");
    EXPECT_TRUE(exists(folder / "a.sqlite.damaged-2-shm"));
    EXPECT_EQ(warningCount(), 2);
}

/// A file that SQLite takes for its own, but that holds no store of this program's.
TEST_F(LocalStoresTest, SetsAsideAnSQLiteFileThatIsNotASoundStore) {
    const auto breakThePageSize = [this](const char* journal) {
        writeAsAnEarlierVersion(journal, 1);
        // Opened for reading and writing so that the rest of the file is kept. Bytes 16 and 17 of
        // an SQLite header hold the page size, high byte first; this makes it 7, which is not a
        // valid size. The journal mode stands in other bytes and stays as it was.
        std::fstream file(folder / "a.sqlite", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(16) << '\0' << '\7';
    };
    const std::map<std::string, std::function<void()>> damages = {
        {"another program's table",
         [this] {
             create_directories(folder);
             sqlite3* database = nullptr;
             sqlite3_open((folder / "a.sqlite").c_str(), &database);
             // The table has the store's name but other columns, so the name alone must not pass
             // for a sound store.
             sqlite3_exec(database, "CREATE TABLE entries (name, score)", nullptr, nullptr,
                          nullptr);
             sqlite3_close(database);
         }},
        {"a broken header", [&] { breakThePageSize("DELETE"); }},
        {"a broken header that asks for a log", [&] { breakThePageSize("WAL"); }},
    };
    for (const auto& [damage, make] : damages) {
        make();
        start().open("a").set("key", 1);
        EXPECT_EQ(start().open("a").get("key"), StoredValue(1)) << damage;
        EXPECT_TRUE(exists(folder / "a.sqlite.damaged-1")) << damage;
        EXPECT_EQ(warningCount(), 1) << damage;
        std::filesystem::remove_all(folder);
        warnings.str("");
    }
}

TEST_F(LocalStoresTest, SurvivesAKillInMidWrite) {
    start().open("a").set("kept", "safe");
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Only the child enters this loop, and it writes until it is killed; in the parent `writer` is
    // the child's id and the loop ends at once.
    for (int count = 0; writer == 0; ++count) start().open("a").set("count", count);
    // SQLite keeps this journal while a write is under way, so seeing it is the cue to kill in the
    // midst of one.
    EXPECT_TRUE(support::eventually([&] { return exists(folder / "a.sqlite-journal"); }));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    // Opening the file again must undo the unfinished write without taking the file for a damaged
    // one.
    EXPECT_EQ(start().open("a").getText("kept"), "safe");
    EXPECT_EQ(warningCount(), 0);
}

TEST(DefaultDataFolder, FollowsTheXdgRules) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultDataFolder(), "/data/brindle-duel");
    // A relative path does not count under these rules, so the folder below HOME is used instead.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(defaultDataFolder(), "/home/ann/.local/share/brindle-duel");
}

}  // namespace
}  // namespace platform
