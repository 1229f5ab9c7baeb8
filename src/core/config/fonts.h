#pragma once

#include <string>
#include <string_view>

namespace core {

/// Where a module would register font files. None ships any: texts name fonts of the system.
struct FontsFiles {
    static void init() {}
};

struct Fonts {
    void init() {
        base_path = "data/fonts/";
        FontsFiles::init();
    }
    void addFont(std::string_view /*name*/, std::string_view /*path*/) {}

    std::string base_path;
};

}  // namespace core
