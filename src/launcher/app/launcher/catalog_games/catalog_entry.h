#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace launcher {

/// One game of the catalogue server's answer, which docs/catalogue.md describes.
struct CatalogEntry {
    std::string name;
    std::string link;
    std::string image;
    bool visible = true;
};

/// Nothing for a text that holds no list of games. Safe on any input.
std::optional<std::vector<CatalogEntry>> readCatalog(std::string_view text);

}  // namespace launcher
