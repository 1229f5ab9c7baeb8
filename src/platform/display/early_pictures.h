#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>

#include "platform/display/bitmap_data.h"

namespace platform {

/// Compiled-in picture files that are decoded on other threads before anyone asks for them. They
/// are kept, and their textures with them, so a module that is loaded again finds both ready.
class EarlyPictures {
public:
    explicit EarlyPictures(std::span<const Bytes> files) { add(files); }

    void add(std::span<const Bytes> files);
    /// An equal picture that needs no more decoding, or else the same one.
    std::shared_ptr<const BitmapData> exchange(std::shared_ptr<const BitmapData> picture) const;

private:
    std::map<const std::uint8_t*, std::shared_future<std::shared_ptr<BitmapData>>> pictures_;
};

}  // namespace platform
