#pragma once

#include <filesystem>
#include <vector>

#include "tools/packer/manifest.h"
#include "tools/packer/picture.h"
#include "tools/packer/references.h"

namespace packer {

/// Draws sources. One that is missing, malformed, of the wrong size or short of a shared piece
/// is a SourceError.
class Renderer {
public:
    /// References to other files are relative to `assets`, wherever the source itself lies.
    explicit Renderer(const std::filesystem::path& assets) : assets_(assets), references_(assets) {}

    Picture render(const Source& source);
    /// Writes the source as an SVG file that needs no other file.
    void writeStandalone(const Source& source, const std::filesystem::path& file);

    /// Every file read so far.
    std::vector<std::filesystem::path> inputs() const { return references_.files(); }

private:
    void draw(const Source& source, cairo_surface_t* surface);

    std::filesystem::path assets_;
    References references_;
};

}  // namespace packer
