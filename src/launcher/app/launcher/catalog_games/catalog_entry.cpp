/*
 * Reads the server's JSON text into catalogue entries, filling in for members that are absent or
 * of the wrong kind.
 */
#include "launcher/app/launcher/catalog_games/catalog_entry.h"

#include "core/utils/json_utils.h"

namespace launcher {
namespace {

/// A member that is a list or an object counts as empty.
std::string textOf(const core::JsonObject& entry, std::string_view key, const char* fallback = "") {
    const core::JsonValue* member = entry.find(key);
    if (!member) return fallback;
    return member->text() ? *member->text() : "";
}

// A missing "visible" counts as "true", but one that is present must read exactly "true". A list
// there becomes empty text and hides the game.
CatalogEntry readEntry(const core::JsonObject& entry) {
    return {.name = textOf(entry, "name"),
            .link = textOf(entry, "link"),
            .image = textOf(entry, "image"),
            .visible = textOf(entry, "visible", "true") == "true"};
}

}  // namespace

std::optional<std::vector<CatalogEntry>> readCatalog(std::string_view text) {
    const auto answer = core::JsonUtils::jsonDecode(text);
    const core::JsonValue* games = answer ? answer->find("games") : nullptr;
    // Text that does not parse and a "games" that is no list both end here. An empty list passes
    // and gives an empty vector.
    if (!games || !games->list()) return std::nullopt;
    std::vector<CatalogEntry> entries;
    for (const core::JsonValue& element : *games->list()) {
        if (element.object()) entries.push_back(readEntry(*element.object()));
    }
    return entries;
}

}  // namespace launcher
