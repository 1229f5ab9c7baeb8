#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace support {

/// Another copy of the program in the middle of a write to a store file: from its construction it
/// holds the file's write lock, and it lets go, with its value stored, after `holdFor`.
class WritingCopy {
public:
    enum class Lock {
        /// Keeps readers out as well, as a write does while it is being committed.
        WHOLE_FILE,
        /// Keeps out other writes only, as a write does until it commits.
        WRITES,
    };

    WritingCopy(const std::filesystem::path& file, const std::string& key, std::int64_t value,
                std::chrono::milliseconds holdFor, Lock lock = Lock::WHOLE_FILE);
    WritingCopy(const WritingCopy&) = delete;
    WritingCopy& operator=(const WritingCopy&) = delete;

private:
    std::jthread writer_;
};

}  // namespace support
