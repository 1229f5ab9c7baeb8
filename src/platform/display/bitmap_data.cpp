/*
 * Holds pixels that are either filled at once or decoded from a file on first use. Reading,
 * copying and editing all get at them through `pixels`, which does the decoding, and `edit` also
 * counts up the revision.
 */
#include "platform/display/bitmap_data.h"

#include <algorithm>
#include <utility>

#include "platform/color.h"

namespace platform {

// Negative sides count as 0. `size_` has to stay declared before `pixels_`, whose length is
// computed from it.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fill)
    : size_{std::max(width, 0), std::max(height, 0)},
      pixels_(static_cast<std::size_t>(size_.width) * size_.height,
              Color::of(transparent ? fill : fill | OPAQUE_BLACK).premultiplied().argb()) {}

std::uint32_t BitmapData::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    return pixels()[static_cast<std::size_t>(y) * width() + x];
}

void BitmapData::copyPixels(const BitmapData& source, int x, int y) {
    // These bounds are in this bitmap's coordinates. With a width of 100, a source 150 wide and x
    // = 100, columns 0 to 49 are copied and the rest keep their pixels.
    const std::ptrdiff_t left = std::max(0, -x);
    const std::ptrdiff_t right = std::min(width(), source.width() - x);
    const std::ptrdiff_t bottom = std::min(height(), source.height() - y);
    const auto target = edit();
    for (std::ptrdiff_t row = std::max(0, -y); left < right && row < bottom; ++row) {
        std::copy_n(source.pixels().begin() + ((y + row) * source.width() + x + left), right - left,
                    target.begin() + (row * width() + left));
    }
}

std::span<const std::uint32_t> BitmapData::pixels() const {
    // Taking the file out first means that a damaged one is tried only once.
    if (const auto file = std::exchange(undecoded_, std::nullopt)) {
        const auto picture = decodePicture(*file);
        if (picture && picture->size() == size_) pixels_ = std::move(picture->pixels_);
        // Does nothing after a successful decoding; otherwise it fills the picture with
        // transparent pixels.
        pixels_.resize(static_cast<std::size_t>(width()) * height());
    }
    return pixels_;
}

std::span<std::uint32_t> BitmapData::edit() {
    // Decodes before anything is written, or a later decoding would replace the changes.
    pixels();
    ++revision_;
    return pixels_;
}

}  // namespace platform
