#pragma once

#include <string>

#include "core/display/common/node.h"
#include "launcher/config/structure.h"

namespace launcher {

/// An empty cell of the catalogue. It takes no input.
class CatalogFreeItem : public core::Node {
    void describe() override { Structure::S_CatalogFreeItem(*this); }
};

/// The cell of one game. It looks empty until its picture has arrived.
class CatalogItem final : public CatalogFreeItem {
public:
    CatalogItem(std::string game_name, std::string image, std::string link);

    const std::string game_name;
    /// The addresses of the picture and of the game.
    const std::string image;
    const std::string link;

private:
    void addToRoot(core::Event& event) override;
    void mouseClick(core::MouseEvent& event) override;
    void extern_image_load(core::EventData& event);
};

}  // namespace launcher
