/*
 * Renders SVG sources through librsvg, either into a pixel picture or into an SVG file of its own.
 * Both ways share draw, which checks the references, loads the document, compares its size with
 * the manifest's and only then paints. A failure in any of these steps is thrown as a SourceError.
 */
#include "tools/packer/renderer.h"

#include <cairo-svg.h>
#include <librsvg/rsvg.h>

#include <sstream>

#include "tools/common/text_file.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using tools::SourceError;
using Document = platform::Handle<RsvgHandle, g_object_unref>;

/// librsvg refuses files outside a document's own folder, so each poses as a file of `assets`.
Document load(const fs::path& file, const fs::path& assets) {
    const std::string text = tools::readText(file);
    // The stream reads from the text without copying it, so the text must live until the document
    // has been loaded, which happens within this call.
    const platform::Handle<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr));
    const platform::Handle<GFile, g_object_unref> base(
        g_file_new_for_path((assets / file.filename()).c_str()));
    g_autoptr(GError) error = nullptr;
    Document document(rsvg_handle_new_from_stream_sync(stream.get(), base.get(),
                                                       RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    if (!document) throw SourceError(file, error->message);
    return document;
}

void checkSize(const Document& document, const Source& source) {
    double width = 0;
    double height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &width, &height);
    // The comparison is exact, so a document 24.5 wide matches no manifest size.
    if (width == source.size.width && height == source.size.height) return;
    std::ostringstream fault;
    fault << "is " << width << " x " << height << ", but the manifest says " << source.size.width
          << " x " << source.size.height;
    throw SourceError(source.file, fault.str());
}

}  // namespace

Picture Renderer::render(const Source& source) {
    Picture picture(source.size);
    draw(source, picture.surface());
    return picture;
}

void Renderer::writeStandalone(const Source& source, const fs::path& file) {
    // cairo completes the file when the surface is released at the end of this function.
    const Surface surface(
        cairo_svg_surface_create(file.c_str(), source.size.width, source.size.height));
    // Makes the file's size count in px, the unit in which checkSize measures the source.
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    draw(source, surface.get());
}

void Renderer::draw(const Source& source, cairo_surface_t* surface) {
    // Also records the source and the files it draws on, which inputs() later reports.
    references_.check(source.file);
    const Document document = load(source.file, assets_);
    checkSize(document, source);
    const Painter painter(cairo_create(surface));
    // The viewport equals the size just checked, so the drawing is not scaled.
    const RsvgRectangle viewport{0, 0, static_cast<double>(source.size.width),
                                 static_cast<double>(source.size.height)};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) {
        throw SourceError(source.file, error->message);
    }
    // Finishes pending drawing, because Picture's pixels may next be read directly, without cairo.
    cairo_surface_flush(surface);
}

}  // namespace packer
