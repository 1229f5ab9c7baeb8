#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/bytes.h"
#include "platform/display/bitmap_data.h"

namespace core {

/// Makes an atlas picture from the other four values of its row.
using BitmapClass = std::function<std::shared_ptr<const platform::BitmapData>(
    int width, int height, bool transparent, std::uint32_t fill)>;

/// The bitmap class of a picture file that is compiled in.
BitmapClass embeddedBitmap(platform::Bytes file);

/// A module's pictures: atlases, and the numbered regions in them.
struct ImageFiles {
    struct Region {
        int atlas = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Region&) const = default;
    };

    struct Atlas {
        BitmapClass bitmap_class;
        int width = 0;
        int height = 0;
        bool transparent = true;
        std::uint32_t fill = 0;
    };

    /// The tables of pictures as the build embeds them: `atlases` and `regions`.
    template <class Pictures>
    static ImageFiles of(const Pictures& pictures, std::vector<std::vector<int>> by_frames) {
        ImageFiles files{.by_frames = std::move(by_frames)};
        for (const auto& [atlas, x, y, width, height] : pictures.regions) {
            files.params.push_back({atlas, x, y, width, height});
        }
        for (const auto& [file, width, height] : pictures.atlases) {
            files.class_list.push_back({embeddedBitmap(file), width, height});
        }
        return files;
    }

    std::vector<Region> params = {};     ///< by image index
    std::vector<Atlas> class_list = {};  ///< by atlas index
    /// For each frame of the root, the atlases that it needs.
    std::vector<std::vector<int>> by_frames = {};
};

}  // namespace core
