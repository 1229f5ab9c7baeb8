/*
 * Runs the renderer from the moment the bridge is added to the host stage until it unloads.
 * `start` makes the root sprite and the renderer and subscribes to renderer reports and host
 * events. A created root leads to `on_start`, an error to `unload` and then `on_error`. A non-null
 * `game_root` marks the running state, which `resize`, `addInRoot` and `unload` test.
 */
#include "core/gpu/gpu_root.h"

#include <algorithm>
#include <utility>

#include "core/letterbox.h"

namespace core {

using platform::HostStage;

GpuRoot::GpuRoot(platform::Runtime& runtime)
    : runtime_(runtime), arrival_(addedToStage.connect([this] { start(); })) {}

void GpuRoot::start() {
    arrival_.reset();
    game_root = std::make_shared<GpuGame>();
    _gpu.emplace(runtime_, game_root);
    listeners_.push_back(_gpu->rootCreated.connect([this] { onRootCreated(); }));
    listeners_.push_back(_gpu->fatalError.connect([this] { onError(); }));
    _gpu->start();

    HostStage& host = runtime_.stage();
    listeners_.push_back(host.listen(HostStage::UNLOAD, [this] { unload(); }));
    listeners_.push_back(host.listen(HostStage::ENTER_FRAME, [&] { advanceLoader(host); }));
}

void GpuRoot::onRootCreated() {
    if (!on_start) return;
    // Set before the callback runs, so that the callback sees it. The exchange empties `on_start`,
    // so a second report does nothing.
    is_init = true;
    std::exchange(on_start, nullptr)();
}

void GpuRoot::onError() {
    // The callbacks may drop the last outside owner, and `on_error` is still read after `unload`.
    const auto keepAlive = shared_from_this();
    unload();
    if (on_error) on_error();
}

void GpuRoot::unload() {
    const auto keepAlive = shared_from_this();
    // Emptying `game_root` first makes a repeated or nested call skip the shutdown.
    if (const auto running = std::exchange(game_root, nullptr)) {
        listeners_.clear();
        _gpu->stop();
    }
    if (on_unload) on_unload();
}

void GpuRoot::resize(int width, int height, bool stretchable) {
    if (!game_root || !stage()) return;
    if (!init_rect) init_rect = _gpu->viewport();

    const platform::Size size = stage()->size();
    const bool fillsScreen = isDeviceRuntime() && stage()->isFullScreen();
    const platform::Size view = fillsScreen ? stage()->fullScreenSize() : size;
    _gpu->set_viewport({0, 0, static_cast<double>(view.width), static_cast<double>(view.height)});

    // The renderer's stage keeps its first size and is stretched over the viewport.
    const Point unit(init_rect->width / std::max(size.width, 1),
                     init_rect->height / std::max(size.height, 1));
    // If the first viewport was 800 by 600 and the host stage is now 1600 by 1200, `unit` is 0.5.
    // An 800 by 600 design then gets scale 2, which is 1 in the renderer's units.
    Letterbox::fit({width, height}, size, stretchable).place(*game_root, unit);
}

void GpuRoot::addInRoot(std::shared_ptr<Item> item) {
    if (game_root) game_root->addChild(std::move(item));
}

void GpuRoot::setClipRect(Item& item, std::optional<platform::Rect> rect) {
    if (auto* sprite = dynamic_cast<Container*>(&item)) sprite->set_mask(rect);
}

std::shared_ptr<platform::TextField> GpuRoot::createTextField(platform::Size box, std::string text,
                                                              platform::TextFormat format) {
    return std::make_shared<platform::TextField>(box, std::move(format), std::move(text));
}

}  // namespace core
