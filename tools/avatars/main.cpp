/*
 * Writes one SVG portrait per character of the cast, numbered from avatar_0.svg in the order of
 * the rows.
 */
#include <iostream>

#include "tools/avatars/portrait.h"
#include "tools/common/text_file.h"

namespace {

void writePortraits(const std::filesystem::path& folder, const std::filesystem::path& output) {
    // Read in full before the output folder is made, so a faulty table leaves no files behind.
    const std::vector<avatars::Character> cast = avatars::readCast(folder);
    std::filesystem::create_directories(output);
    for (std::size_t number = 0; number < cast.size(); ++number) {
        tools::writeText(output / ("avatar_" + std::to_string(number) + ".svg"),
                         avatars::portrait(cast[number], number, folder));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: avatars <assets/avatars dir> <output dir>\n";
        return EXIT_FAILURE;
    }
    // A path such as "assets/avatars/" has an empty last component, which the portraits'
    // references need; canonical removes the slash.
    writePortraits(std::filesystem::canonical(argv[1]), argv[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
