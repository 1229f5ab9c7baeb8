#include "launcher/app/launcher/catalog_games/catalog_item.h"

#include <any>
#include <utility>

#include "core/display/sprite.h"
#include "core/module.h"
#include "core/utils/link_utils.h"

namespace launcher {

CatalogItem::CatalogItem(std::string game_name, std::string image, std::string link)
    : game_name(std::move(game_name)), image(std::move(image)), link(std::move(link)) {}

void CatalogItem::addToRoot(core::Event& event) {
    CatalogFreeItem::addToRoot(event);
    if (!link.empty()) addEvent(*this, core::MouseEvent::CLICK);
    // Not before now: a picture that is already here is reported at once, and only a cell on the
    // root takes it.
    module().imageData.loadExternImage(image, {this, &CatalogItem::extern_image_load});
}

void CatalogItem::mouseClick(core::MouseEvent& /*event*/) {
    core::LinkUtils::open(module().runtime, link);
}

void CatalogItem::extern_image_load(core::EventData& event) {
    if (!root) return;
    clear();
    addChild(make<core::Sprite>(std::any_cast<int>(event.data)));
}

}  // namespace launcher
