#include "platform/render/software_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/render/cairo_support.h"

namespace platform {
namespace {

cairo_operator_t operatorFor(BlendMode mode) {
    switch (mode) {
        case BlendMode::Add:
            return CAIRO_OPERATOR_ADD;
        case BlendMode::Multiply:
            return CAIRO_OPERATOR_MULTIPLY;
        case BlendMode::Screen:
            return CAIRO_OPERATOR_SCREEN;
        case BlendMode::Erase:
            return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::Normal:
            break;
    }
    return CAIRO_OPERATOR_OVER;
}

/// The whole pixels from `start` on that lie within a side of the given length.
struct PixelRange {
    PixelRange(double start, double length, int side)
        : first(static_cast<int>(std::clamp<double>(std::floor(start), 0, side))),
          count(static_cast<int>(std::clamp<double>(std::ceil(start + length), first, side)) -
                first) {}

    int first;
    int count;
};

/// The region becomes a surface of its own, so that its neighbours cannot bleed into it.
bool setSourcePicture(cairo_t* cairo, const Patch& patch) {
    const BitmapData& picture = *patch.picture;
    const PixelRange columns(patch.region.x, patch.region.width, picture.width());
    const PixelRange rows(patch.region.y, patch.region.height, picture.height());
    if (columns.count == 0 || rows.count == 0) return false;
    const auto pixels = picture.pixels().subspan(
        static_cast<std::size_t>(rows.first) * picture.width() + columns.first);
    const CairoSurface region =
        surfaceOn(pixels, {columns.count, rows.count}, picture.width(), CAIRO_FORMAT_ARGB32);
    cairo_set_source_surface(cairo, region.get(), 0, 0);

    cairo_matrix_t screenToRegion = toCairo(patch.screenToPicture);
    screenToRegion.x0 -= columns.first;
    screenToRegion.y0 -= rows.first;
    cairo_pattern_t* source = cairo_get_source(cairo);
    cairo_pattern_set_matrix(source, &screenToRegion);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(source, CAIRO_FILTER_BILINEAR);
    return true;
}

void drawPatch(cairo_t* cairo, const Patch& patch) {
    if (!patch.picture) {
        setSourceColor(cairo, patch.color);
    } else if (!setSourcePicture(cairo, patch)) {
        return;
    }
    // Smoothed edges would leave a seam between patches that touch, and the GPU has none either.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    for (const Vec2 corner : patch.outline) cairo_line_to(cairo, corner.x, corner.y);
    cairo_clip(cairo);
    cairo_set_operator(cairo, operatorFor(patch.blendMode));
    cairo_paint_with_alpha(cairo, patch.alpha);
}

}  // namespace

void drawInSoftware(const DrawList& list, std::span<std::uint32_t> pixels, Size size) {
    std::ranges::fill(pixels, BACKGROUND_COLOR);
    const CairoSurface screen = surfaceOn(pixels, size, size.width, CAIRO_FORMAT_RGB24);
    // An error stops a context for good, so each patch gets its own.
    for (const Patch& patch : list.patches) {
        drawPatch(CairoContext(cairo_create(screen.get())).get(), patch);
    }
    cairo_surface_flush(screen.get());
}

}  // namespace platform
