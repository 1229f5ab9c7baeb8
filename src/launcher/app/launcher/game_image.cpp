/*
 * Asks the host for its picture when the node joins the root, then decodes and shows it from a
 * zero-delay callback.
 */
#include "launcher/app/launcher/game_image.h"

#include <utility>

#include "launcher/launcher_module.h"
#include "platform/display/bitmap_data.h"

namespace launcher {

void GameImage::addToRoot(core::Event& event) {
    Node::addToRoot(event);
    set_scaleX(1);
    set_scaleY(1);
    if (auto answer = launcherOf(module()).api.image()) {
        loader = module().runtime.after(0, [this, file = std::move(*answer)] { complete(file); });
    }
}

void GameImage::removeFromRoot(core::Event& event) {
    Node::removeFromRoot(event);
    // The callback uses this node, so its subscription must not outlast the node's time on the
    // root.
    loader.reset();
}

void GameImage::complete(platform::Bytes file) {
    const auto bitmap = platform::decodePicture(file);
    // A file that cannot be decoded leaves the children as they were.
    if (!bitmap) return;
    sprite = make<core::Sprite>(module().imageData.addExternBitmap(bitmap, "logo_bitmap"));
    clear();
    addChild(sprite);
}

}  // namespace launcher
