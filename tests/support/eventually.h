#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace support {

/// Asks `condition` about once a millisecond, for up to twenty seconds of real time.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

}  // namespace support
