/*
 * Starts a module's services, then turns host-stage events into ticks, pauses, resizes and
 * unloading. With the GPU in use, the root and the host listeners come into being only in `init`,
 * which runs once the bridge reports a start, or on its failure, after drawing has moved to the
 * host's display list. From then on a host frame adds to `frame_must_be`, ticks run until
 * `frame_real` has caught up, and the tree is rendered once. `resize` refreshes `letterbox_`,
 * through which host points become design points.
 */
#include "core/stage.h"

#include <algorithm>

#include "core/config/error_utils.h"
#include "core/display/clip.h"
#include "core/gpu/gpu_root.h"
#include "core/module.h"
#include "core/utils/time_utils.h"

namespace core {
namespace {

using platform::HostStage;

constexpr double MILLISECONDS_PER_SECOND = 1000;
/// Sums of frame times carry rounding errors, which must not pass for an owed tick.
constexpr double TICK_TOLERANCE = 1e-6;

}  // namespace

Stage::Stage(Module& owner)
    : stage(owner.runtime.stage()), fps(owner.options.FRAME_RADE), module_(owner) {}

Stage::~Stage() {
    if (!gpu) return;
    // The host stage may keep the bridge, which must not call back into this module.
    gpu->on_unload = nullptr;
    gpu->unload();
}

void Stage::start() {
    render = Render(Rectangle(0, 0, module_.options.WINDOW_WIDTH, module_.options.WINDOW_HEIGHT));
    module_.imageData.init();
    module_.soundData.init();
    if (usingGpu) {
        gpu_init();
    } else {
        init();
    }
    module_.fonts.init();
}

void Stage::addToStage() {
    if (root->abstractClass) return;
    if (usingGpu) {
        gpu->addInRoot(root->host.s_getNativeContainer().item);
    } else {
        stage.addChild(root->host.getNativeContainer().shared_from_this());
    }
}

void Stage::setPause(bool flag) {
    if (pause == flag) return;
    pause = flag;
    module_.soundData.soundPause(flag);
}

void Stage::broadcast(Event&& event) const {
    root->eventDispatcher.invoke(event, EventDispatcher::INVOKE_TYPE_UP);
}

Point Stage::toDesign(platform::Vec2 hostPoint) const {
    return {(hostPoint.x - letterbox_.position.x) / letterbox_.scale.x,
            (hostPoint.y - letterbox_.position.y) / letterbox_.scale.y};
}

void Stage::gpu_init() {
    gpu = std::make_shared<GpuRoot>(module_.runtime);
    isDeviceRuntime = gpu->isDeviceRuntime();
    stage.addChild(gpu);
    gpu->on_unload = [this] { gpu = nullptr; };
    gpu->on_trace = [this](std::string_view line) { ErrorUtils::add(module_.runtime, line); };
    gpu->on_start = [this] { init(); };
    // `bridge` names the object itself, so these lines do not depend on `gpu`, which `on_unload`
    // sets to null.
    gpu->on_error = [this, &bridge = *gpu] {
        bridge.on_start = nullptr;
        bridge.removeFromParent();
        fallBackToHost();
    };
}

void Stage::fallBackToHost() {
    // Cleared first, because `addToStage` and `resize` choose their branch by it.
    usingGpu = false;
    // A failure before the start leaves no root, so the whole setup is still to be done; a later
    // one keeps the root and moves it.
    if (!root) return init();
    // Each clip rebuilds its host objects from its own state when they are next asked for.
    module_.imageData.forgetRegions();
    addToStage();
    stage.setChildIndex(root->host.getNativeContainer(), 0);  // where the GPU's picture lay
    resize();
}

void Stage::init() {
    if (root) return;
    module_.createRoot();
    module_.mouse.init();
    module_.keyboard.init();
    listen(HostStage::ENTER_FRAME, &Stage::enterFrame);
    listen(HostStage::DEACTIVATE, &Stage::deactivate);
    listen(HostStage::ACTIVATE, &Stage::activate);
    listen(HostStage::RESIZE, &Stage::resize);
    listen(HostStage::FULL_SCREEN, &Stage::resize);
    // The first fit is made by hand, and after `createRoot`, because it broadcasts through the
    // root.
    resize();
    listen(HostStage::UNLOAD, &Stage::unload);
    if (!module_.runtime.isActive()) deactivate();  // the notice came before this module did
}

void Stage::listen(std::string_view hostEvent, void (Stage::*handler)()) {
    hostListeners_.push_back(stage.listen(hostEvent, [this, handler] { (this->*handler)(); }));
}

void Stage::update() {
    calc_fps();
    if (pause) return;
    // At least one tick runs per unpaused frame, even if none is owed. With 2.5 owed and 0 run,
    // three ticks follow.
    do {
        tick();
        // A handler may have unloaded the module during the tick.
        if (unloaded_) return;
    } while (frame_real < frame_must_be - TICK_TOLERANCE);
    module_.mouse.update();
    render.render(*root);
}

void Stage::calc_fps() {
    const double now = TimeUtils::getTime(module_.runtime);
    const double elapsed = update_time < 0 ? 0 : now - update_time;
    // Moves on during a pause too, so that paused time is never owed as ticks.
    update_time = now;
    if (elapsed == 0 || pause) return;
    fps = MILLISECONDS_PER_SECOND / elapsed;
    // At a `FRAME_RADE` of 60, a frame of 50 ms gives 20 fps and owes 3 ticks; one of 200 ms would
    // owe 12 and is cut to 3.
    frame_must_be += std::min<double>(module_.options.FRAME_RADE / fps, MAX_FRAME_RANGE);
}

void Stage::tick() {
    module_.event_dispatcher.invoke(Event(Event::ANIMATION));
    module_.event_dispatcher.invoke(Event(Event::UPDATE));
    module_.soundData.update();
    frame_real += 1;
}

void Stage::resize() {
    const Options& options = module_.options;
    const platform::Size size = stage.size();
    letterbox_ =
        Letterbox::fit({options.WINDOW_WIDTH, options.WINDOW_HEIGHT}, size, options.STRETCHABLE);
    root_position = letterbox_.position;
    root_scale = letterbox_.share;
    if (!usingGpu) {
        letterbox_.place(root->host.getNativeContainer());
    } else if (gpu && gpu->is_init) {
        gpu->resize(options.WINDOW_WIDTH, options.WINDOW_HEIGHT, options.STRETCHABLE);
    }
    // Needs the new `letterbox_`. With a position of (100, 0) and a scale of 0.5, the host's
    // corner becomes (-200, 0), outside the design window.
    window_top_left = toDesign({0, 0});
    window_bottom_right =
        toDesign({static_cast<double>(size.width), static_cast<double>(size.height)});
    broadcast(Event(Event::RESIZE));
}

void Stage::deactivate() {
    // Pauses before the broadcast, so handlers already see the new state.
    if (module_.options.FOCUS_PAUSE) setPause(true);
    broadcast(Event(Event::DEACTIVATE));
}

void Stage::activate() {
    if (module_.options.FOCUS_PAUSE) setPause(false);
    broadcast(Event(Event::ACTIVATE));
}

void Stage::unload() {
    unloaded_ = true;
    module_.imageData.unload();
    hostListeners_.clear();
}

}  // namespace core
