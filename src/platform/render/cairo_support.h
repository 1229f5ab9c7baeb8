/*
 * Wraps Cairo's objects in handles that destroy them, and converts transforms and colours to its
 * forms. Surfaces and contexts work directly on the caller's pixels without a copy, so that memory
 * must outlive them.
 */
#pragma once

#include <cstdint>
#include <span>

#include <cairo.h>

#include "platform/color.h"
#include "platform/handle.h"
#include "platform/transform.h"

namespace platform {

using CairoContext = Handle<cairo_t, cairo_destroy>;
using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;

/// A surface on borrowed pixels, whose rows start `rowLength` pixels apart.
inline CairoSurface surfaceOn(std::span<const std::uint32_t> pixels, Size size, int rowLength,
                              cairo_format_t format) {
    // Cairo takes only mutable bytes. A surface on pixels that are really const may be read from
    // but not drawn on.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    // Cairo counts in bytes: a row of 100 pixels gives 400.
    const int stride = rowLength * static_cast<int>(sizeof(std::uint32_t));
    return CairoSurface(
        cairo_image_surface_create_for_data(bytes, format, size.width, size.height, stride));
}

inline CairoContext contextOn(std::span<std::uint32_t> pixels, Size size, int rowLength,
                              cairo_format_t format) {
    // The context keeps its own reference to the surface, so the temporary handle may let go of it
    // here.
    return CairoContext(cairo_create(surfaceOn(pixels, size, rowLength, format).get()));
}

inline cairo_matrix_t toCairo(const Transform& map) {
    return {map.a, map.b, map.c, map.d, map.tx, map.ty};
}

inline void setSourceColor(cairo_t* cairo, std::uint32_t rgb) {
    constexpr double FULL = Color::FULL;
    const Color color = Color::of(rgb);
    cairo_set_source_rgb(cairo, color.red / FULL, color.green / FULL, color.blue / FULL);
}

}  // namespace platform
