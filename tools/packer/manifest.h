#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packer {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// An SVG file and the size it must have.
struct Source {
    std::filesystem::path file;
    Size size;
};

/// Where a source is drawn in an atlas.
struct Region {
    int atlas = 0;
    int x = 0;
    int y = 0;
    Source source;
};

/// A module's pictures. Every region lies inside its atlas and at least 2 px from the others.
struct Manifest {
    std::vector<Size> atlases;
    std::vector<Region> regions;             ///< by image index
    std::map<std::string, Source> pictures;  ///< those that are files of their own, by name
};

/// Reads and checks a manifest, or throws a SourceError. `avatar:<n>` names a file in `avatars`.
Manifest readManifest(const std::filesystem::path& file, const std::filesystem::path& avatars);

}  // namespace packer
