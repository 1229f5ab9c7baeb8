/*
 * Loads the sprite's picture from the module's image data on construction.
 */
#include "core/display/sprite.h"

#include "core/module.h"

namespace core {

void Sprite::construct() {
    Clip::construct();
    set_graphics(std::make_unique<Graphics>(module().imageData, index_));
}

}  // namespace core
