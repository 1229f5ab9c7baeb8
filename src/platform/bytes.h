#pragma once

#include <cstdint>
#include <span>

namespace platform {

/// A view of a file's contents.
using Bytes = std::span<const std::uint8_t>;

}  // namespace platform
