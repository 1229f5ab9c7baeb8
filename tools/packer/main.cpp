/*
 * Turns a module's manifest into one output file and a dependency file for make. Constructing a
 * Job reads and checks the whole manifest, and run then chooses the product from the output's
 * extension and stem. Errors from either step arrive as exceptions in main, which prints them and
 * reports failure.
 */
#include <iostream>
#include <string_view>

#include "tools/common/text_file.h"
#include "tools/packer/atlas.h"
#include "tools/packer/contact_sheet.h"
#include "tools/packer/table.h"

namespace {

namespace fs = std::filesystem;
using namespace packer;

constexpr int ARGUMENT_COUNT = 4;
constexpr std::string_view USAGE =
    R"(usage: packer <assets dir> <avatars dir> <module> <output file>
Makes one product of <assets dir>/<module>/manifest.txt, chosen by the output file's name:
  atlas_<n>.png   that atlas
  <picture>.png   that picture
  <picture>.svg   that picture, needing no other file
  table.cpp       the module's atlas and region tables
  <module>.png    the module's contact sheet
The files it read are listed in <output file>.d.
)";

/// What the command line asks for.
class Job {
public:
    // The module and output parameters are moved from, so the later initialisers read module_ and
    // manifestFile_ instead. That works because members are initialised in the order of their
    // declaration, which must stay as it is.
    Job(const fs::path& assets, const fs::path& avatars, std::string module, fs::path output)
        : module_(std::move(module)),
          output_(std::move(output)),
          manifestFile_(assets / module_ / "manifest.txt"),
          manifest_(readManifest(manifestFile_, avatars)),
          renderer_(assets) {}

    void run() {
        // Made absolute first, because a bare file name has an empty parent path.
        fs::create_directories(fs::absolute(output_).parent_path());
        writeProduct();
        // Must follow the product, since the renderer knows its inputs only once it has drawn
        // them.
        writeDepfile();
    }

private:
    void writeProduct() {
        if (output_.extension() == ".cpp") {
            // The tables come from the manifest alone. Nothing is rendered, so the dependency file
            // then names just the manifest.
            tools::writeText(output_, tableSource(manifest_, module_));
        } else if (output_.extension() == ".svg") {
            renderer_.writeStandalone(pictureSource(), output_);
        } else {
            draw().writePng(output_);
        }
    }

    Picture draw() {
        // The module's own name is tried first, then the atlases, then the pictures. With two
        // atlases, atlas_1 is packed, while atlas_2 is looked up as a picture and fails if there
        // is none of that name.
        if (output_.stem() == module_) return contactSheet(manifest_, renderer_);
        for (int i = 0; i < std::ssize(manifest_.atlases); ++i) {
            if (output_.stem() != "atlas_" + std::to_string(i)) continue;
            return packAtlas(manifest_, i, renderer_);
        }
        return renderer_.render(pictureSource());
    }

    const Source& pictureSource() const {
        const std::string name = output_.stem();
        if (manifest_.pictures.contains(name)) return manifest_.pictures.at(name);
        throw tools::SourceError(manifestFile_, "has no picture " + name);
    }

    void writeDepfile() const {
        std::string rule = escaped(output_) + ": " + escaped(manifestFile_);
        // Each input goes on a line of its own, with a backslash to continue the rule.
        for (const fs::path& input : renderer_.inputs()) rule += " \\\n  " + escaped(input);
        tools::writeText(output_.string() + ".d", rule + "\n");
    }

    static std::string escaped(const fs::path& file) {
        std::string text;
        for (const char letter : file.string()) {
            // In a make rule a plain space would end the file name and a # would start a comment.
            if (letter == ' ' || letter == '#') text += '\\';
            text += letter;
        }
        return text;
    }

    std::string module_;
    fs::path output_;
    fs::path manifestFile_;
    Manifest manifest_;
    Renderer renderer_;
};

}  // namespace

// The handler belongs to the whole function, so it also catches what the Job constructor throws.
int main(int argc, char** argv) try {
    if (argc != 1 + ARGUMENT_COUNT) {
        std::cerr << USAGE;
        return EXIT_FAILURE;
    }
    Job(argv[1], argv[2], argv[3], argv[4]).run();
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
