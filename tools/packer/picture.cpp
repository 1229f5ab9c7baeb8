/*
 * Wraps a cairo image surface whose pixels can be reached both through cairo and directly by row.
 */
#include "tools/packer/picture.h"

#include "tools/common/text_file.h"

namespace packer {

Picture::Picture(Size size)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)) {
    // cairo returns a surface in an error state, not null, when it can't create one, so the status
    // has to be asked for.
    const cairo_status_t status = cairo_surface_status(surface());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

Size Picture::size() const {
    return {cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
}

void Picture::writePng(const std::filesystem::path& file) const {
    // Tells cairo that the pixels may have been changed directly, as setPixel does.
    cairo_surface_mark_dirty(surface());
    const cairo_status_t status = cairo_surface_write_to_png(surface(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw tools::SourceError(file, cairo_status_to_string(status));
    }
}

std::uint32_t* Picture::row(int y) const {
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface());
    // The stride counts bytes and may include padding, so it is applied before the cast to pixels.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) + y * stride);
}

}  // namespace packer
