/*
 * Gives an open descriptor a single holder, which closes it on destruction unless it has been
 * moved on.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// Owns a file descriptor, or none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, NONE)) {}
    // Taken by value: the swap leaves the old descriptor in `other`, which closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() {
        if (*this) ::close(number_);
    }

    explicit operator bool() const { return number_ != NONE; }
    int number() const { return number_; }

private:
    static constexpr int NONE = -1;

    int number_ = NONE;
};

}  // namespace platform
