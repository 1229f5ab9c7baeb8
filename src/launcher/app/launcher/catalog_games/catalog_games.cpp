/*
 * Fills the catalogue with cells. Joining the root lays out a row of free cells at once and then,
 * if an address is set, sends the request, whose answer clears the node and builds it again. The
 * running game gets no cell; its link goes to the module instead.
 */
#include "launcher/app/launcher/catalog_games/catalog_games.h"

#include "launcher/app/launcher/catalog_games/catalog_item.h"
#include "launcher/config/tables.h"
#include "launcher/launcher_module.h"

namespace launcher {
namespace {

constexpr core::Point FIRST_CELL{10, 4};
/// How much closer the rows lie than the columns.
constexpr double ROW_SQUEEZE = 13;

}  // namespace

void CatalogGames::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    crete_items();
}

void CatalogGames::removeFromRoot(core::Event& event) {
    Node::removeFromRoot(event);
    // The callbacks hold a plain pointer to this node, so the request is dropped when the node
    // leaves the root.
    request_.reset();
}

void CatalogGames::crete_items() {
    add_items("");
    const std::string& link = launcherOf(module()).settings.catalogueUrl;
    const auto onAnswer = [this](const std::string& text) { add_items(text); };
    if (!link.empty()) request_.emplace(module(), link, "", onAnswer, onAnswer);
}

void CatalogGames::add_items(const std::string& text) {
    // The children are the count of cells, so old ones must go first or they would use up the
    // limit and the padding.
    clear();
    if (const auto entries = readCatalog(text)) addEntries(*entries);
    while (get_numChildren() < COUNT_IN_LINE) addChild(make<CatalogFreeItem>());
    layOutCells();
}

void CatalogGames::addEntries(const std::vector<CatalogEntry>& entries) {
    LauncherModule& state = launcherOf(module());
    state.current_game_name = state.api.getGameName();
    for (const CatalogEntry& entry : entries) {
        // This is tested before visibility and room, so the running game's link is kept even when
        // its entry is hidden or the cells are full.
        if (!entry.name.empty() && entry.name == state.current_game_name) {
            state.current_game_link = entry.link;
        } else if (entry.visible && !entry.image.empty() && get_numChildren() < MOST_CELLS) {
            addChild(make<CatalogItem>(entry.name, entry.image, entry.link));
        }
    }
}

void CatalogGames::layOutCells() {
    const double pitch = (DESIGN_WIDTH - 2 * x) / COUNT_IN_LINE - 1;
    for (int cell = 0; cell < get_numChildren(); ++cell) {
        // Cell 7 lands in row 1, column 2: two pitches right of the first cell and one squeezed
        // pitch down.
        const int row = cell / COUNT_IN_LINE;
        const int column = cell % COUNT_IN_LINE;
        children[cell]->set_x(FIRST_CELL.x + column * pitch);
        children[cell]->set_y(FIRST_CELL.y + row * (pitch - ROW_SQUEEZE));
    }
}

}  // namespace launcher
