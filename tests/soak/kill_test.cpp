/*
 * Kills a process while it writes settings and checks that the store still opens without warnings
 * and holds a whole value. Each round forks a writer, waits for its first finished write, kills it
 * after a random delay and reopens the store in the parent. A counter in shared memory tells the
 * parent how far the writer had come.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <iostream>
#include <sstream>

#include "platform/random.h"
#include "platform/store/local_stores.h"
#include "shell/profile.h"
#include "soak/soak.h"
#include "support/eventually.h"
#include "support/temporary_folder.h"

namespace soak {
namespace {

/// A number that a process shares with those it forks.
class SharedCount {
public:
    SharedCount() = default;
    SharedCount(const SharedCount&) = delete;
    SharedCount& operator=(const SharedCount&) = delete;
    ~SharedCount() { munmap(count_, sizeof *count_); }

    std::atomic<int>& operator*() const { return *count_; }

private:
    // The mapping has to be shared: after a fork, ordinary memory is copied on write, and the
    // parent would never see the child's count.
    std::atomic<int>* count_ = new (mmap(nullptr, sizeof *count_, PROT_READ | PROT_WRITE,
                                         MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>(0);
};

/// Stores ever higher numbers as the music setting, noting each when its write has returned.
[[noreturn]] void writeForEver(const std::filesystem::path& folder, std::atomic<int>& written) {
    // Opened in the child itself, since an SQLite connection must not be carried across a fork.
    platform::LocalStores stores(folder);
    shell::Profile profile(stores);
    // The count rises only after the write returns, so the store can be one ahead of it but not
    // behind.
    for (;; ++written) profile.setMusic(std::to_string(written + 1));
}

void killInMidWrite(const std::filesystem::path& folder, std::atomic<int>& written, double delay) {
    const int before = written;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) writeForEver(folder, written);
    // Waits until the store is open and written to, so that the kill does not merely hit the
    // start-up.
    EXPECT_TRUE(support::eventually([&] { return written > before; }));
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delay));
    kill(writer, SIGKILL);
    // Reaps the writer, so it is surely gone before its files are examined.
    waitpid(writer, nullptr, 0);
}

/// Whether a write was under way: SQLite keeps a journal or a log beside the file only then.
bool hasLeftAJournal(const std::filesystem::path& folder) {
    const auto parts = platform::storeFileParts(folder / "quillowDock.sqlite");
    // Skips the first part, the database itself, which is there after a clean end too.
    return std::any_of(parts.begin() + 1, parts.end(),
                       [](const auto& part) { return exists(part); });
}

TEST(Soak, AKillWhileSettingsAreWrittenLeavesTheOldValueOrTheNew) {
    constexpr double LONGEST_DELAY_MS = 10;
    const support::TemporaryFolder folder;
    const SharedCount written;
    platform::Random random(1);
    int killsInMidWrite = 0;
    for (int kills = 0; kills < amount(20, 200); ++kills) {
        killInMidWrite(folder.path(), *written, random.next() * LONGEST_DELAY_MS);
        // Has to come before the store is reopened, because SQLite's recovery can remove the
        // journal.
        killsInMidWrite += hasLeftAJournal(folder.path());

        std::ostringstream warnings;
        platform::LocalStores stores(folder.path(), warnings);
        // With a count of 7, the store holds 7, or 8 if the kill fell after the commit but before
        // the count.
        const int last = *written;
        ASSERT_THAT(shell::Profile(stores).getMusic(),
                    ::testing::AnyOf(std::to_string(last), std::to_string(last + 1)));
        ASSERT_EQ(warnings.str(), "");
    }
    std::cout << killsInMidWrite << " kills struck in mid-write\n";
    // Without one kill in mid-write the test would have shown nothing about recovery.
    EXPECT_GT(killsInMidWrite, 0);
}

}  // namespace
}  // namespace soak
