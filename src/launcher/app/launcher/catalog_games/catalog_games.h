#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/display/common/node.h"
#include "core/types/ajax_object.h"
#include "launcher/app/launcher/catalog_games/catalog_entry.h"
#include "launcher/config/structure.h"

namespace launcher {

/// Rows of cells that advertise other games, from a server's list. Its children are the cells.
class CatalogGames final : public core::Node {
public:
    static constexpr int COUNT_IN_LINE = 5;
    /// More rows than the tallest screen shows. Without a limit, one long answer would start
    /// thousands of downloads.
    static constexpr int MOST_CELLS = 10 * COUNT_IN_LINE;

    /// Rebuilds every cell from the server's answer. The empty text stands for none.
    void add_items(const std::string& text);

private:
    void describe() override { Structure::S_CatalogGames(*this); }
    void addToRoot(core::Event& event) override;
    void removeFromRoot(core::Event& event) override;

    void crete_items();
    void addEntries(const std::vector<CatalogEntry>& entries);
    void layOutCells();

    std::optional<core::AjaxObject> request_;
};

}  // namespace launcher
