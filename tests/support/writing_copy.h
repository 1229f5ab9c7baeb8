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
    WritingCopy(const std::filesystem::path& file, const std::string& key, std::int64_t value,
                std::chrono::milliseconds holdFor);
    WritingCopy(const WritingCopy&) = delete;
    WritingCopy& operator=(const WritingCopy&) = delete;

private:
    std::jthread writer_;
};

}  // namespace support
