#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

#include "platform/handle.h"
#include "tools/packer/manifest.h"

namespace packer {

using Surface = platform::Handle<cairo_surface_t, cairo_surface_destroy>;
using Painter = platform::Handle<cairo_t, cairo_destroy>;

/// Premultiplied ARGB pixels, transparent at first.
class Picture {
public:
    explicit Picture(Size size);

    Size size() const;
    std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, std::uint32_t argb) { row(y)[x] = argb; }

    cairo_surface_t* surface() const { return surface_.get(); }
    /// Writes an ordinary PNG file, with straight alpha.
    void writePng(const std::filesystem::path& file) const;

private:
    std::uint32_t* row(int y) const;

    Surface surface_;
};

}  // namespace packer
