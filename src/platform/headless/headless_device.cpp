/*
 * Drives a runtime by hand. Its clock moves only in `advance`, which fires timers on the way, and
 * `frameAfter` runs a host frame after that. Messages, log lines and links pile up until
 * `clearRecords`. Each look at the screen, be it for pixels, batches or textures, also notes the
 * pictures in use.
 */
#include "platform/headless/headless_device.h"

#include <algorithm>

#include "platform/color.h"
#include "platform/render/software_drawing.h"

namespace platform {
namespace {

Runtime::Config runtimeConfig(const HeadlessConfig& config) {
    // `window` has no effect when `device` is set.
    return {.screen = config.screen,
            .isFullScreen = config.device,
            .isDevice = config.device,
            .keepsStageShape = config.window && !config.device,
            .hasGpu = config.gpu,
            .seed = config.seed,
            .dataDir = config.dataDir};
}

}  // namespace

HeadlessDevice::HeadlessDevice(const Config& config)
    : runtime_(*this, runtimeConfig(config), nullptr) {
    recording_ =
        stage().dispatching.connect([this](std::string_view name, const std::string& data) {
            messages_.push_back({std::string(name), data});
        });
}

void HeadlessDevice::frames(int count) {
    for (int frame = 0; frame < count; ++frame) frameAfter(FRAME_MS);
}

void HeadlessDevice::advance(double milliseconds) {
    const double end = now_ + milliseconds;
    // The next timer is looked up anew after each firing, so one that a callback sets within the
    // span fires too. From 100, `advance(50)` fires timers due at 120 and 140 at those times and
    // ends at 150.
    for (auto due = runtime_.nextTimerDue(); due && *due <= end; due = runtime_.nextTimerDue()) {
        // A timer that is already overdue must not turn the clock back.
        now_ = std::max(now_, *due);
        runtime_.fireDueTimer();
    }
    now_ = end;
    runtime_.pollServices();
}

void HeadlessDevice::frameAfter(double milliseconds) {
    advance(milliseconds);
    runtime_.runFrame();
}

void HeadlessDevice::tap(Vec2 position) {
    press(position);
    release(position);
}

void HeadlessDevice::pressKey(int keyCode) {
    keyDown(keyCode);
    keyUp(keyCode);
}

BitmapData HeadlessDevice::screenshot() {
    const DrawList list = lookAtScreen();
    BitmapData picture(list.screen.width, list.screen.height, false, 0);
    drawInSoftware(list, picture.edit(), picture.size());
    // Whatever alpha the drawing has left is overwritten.
    for (std::uint32_t& pixel : picture.edit()) pixel |= OPAQUE_BLACK;
    return picture;
}

std::size_t HeadlessDevice::batchCount() {
    return lookAtScreen().batches().size();
}

// The clock, the cursor and the noted textures stay as they are.
void HeadlessDevice::clearRecords() {
    logLines_.clear();
    messages_.clear();
    openedLinks_.clear();
    runtime_.audio().clearPlayed();
}

std::size_t HeadlessDevice::textureCount() {
    // The list is discarded at the end of this statement, so a picture that it alone kept alive
    // has expired before the count.
    lookAtScreen();
    std::erase_if(textures_, [](const auto& picture) { return picture.expired(); });
    return textures_.size();
}

DrawList HeadlessDevice::lookAtScreen() {
    DrawList list = runtime_.drawList();
    for (const Patch& patch : list.patches) {
        // The set holds weak pointers ordered by owner: a picture in several patches counts once,
        // and being noted does not keep it alive.
        if (patch.picture) textures_.emplace(patch.picture);
    }
    return list;
}

}  // namespace platform
