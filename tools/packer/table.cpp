/*
 * Turns a manifest into the text of one C++ source file. Everything goes through a single stream,
 * so the order of the writers is the order of the output: the embedded files come first, because
 * the arrays inside the function call them by name. The index in manifest.atlases is what ties
 * each atlas_<n> declaration to its array entry.
 */
#include "tools/packer/table.h"

#include <sstream>

namespace packer {
namespace {

std::ostream& operator<<(std::ostream& out, Size size) {
    return out << size.width << ", " << size.height;
}

void writeEmbeddedFiles(std::ostream& out, const Manifest& manifest, const std::string& module) {
    for (std::size_t i = 0; i < manifest.atlases.size(); ++i) {
        out << "static Bytes atlas_" << i << "();\n"
            << "EMBED(" << module << ", atlas_" << i << ", png)\n";
    }
}

// The emitted array is const and not constexpr like the regions, as its entries call the
// atlas_<n>() functions.
void writeAtlases(std::ostream& out, const Manifest& manifest) {
    out << "    static const Atlas atlases[] = {\n";
    for (std::size_t i = 0; i < manifest.atlases.size(); ++i) {
        out << "        {atlas_" << i << "(), " << manifest.atlases[i] << "},\n";
    }
    out << "    };\n";
}

void writeRegions(std::ostream& out, const Manifest& manifest) {
    out << "    static constexpr Region regions[] = {\n";
    for (const auto& [atlas, x, y, source] : manifest.regions) {
        out << "        {" << atlas << ", " << x << ", " << y << ", " << source.size << "},\n";
    }
    out << "    };\n";
}

}  // namespace

std::string tableSource(const Manifest& manifest, const std::string& module) {
    std::ostringstream out;
    out << "// Generated from assets/" << module << "/manifest.txt.\n"
        << "#include \"assets/embed.h\"\n\nnamespace assets {\n";
    writeEmbeddedFiles(out, manifest, module);
    // The function opened here is closed after its return, whose names must match the arrays that
    // the two writers emit.
    out << "\nPictures " << module << "Pictures() {\n";
    writeAtlases(out, manifest);
    writeRegions(out, manifest);
    out << "    return {atlases, regions};\n}\n}\n";
    return out.str();
}

}  // namespace packer
