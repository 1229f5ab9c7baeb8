#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/events/event.h"
#include "core/letterbox.h"
#include "core/render.h"
#include "core/types/point.h"
#include "platform/display/host_stage.h"

namespace core {

class GpuRoot;
class Module;

/// A module's hub: starts the framework, runs the ticks, pauses, and fits the design window into
/// the host stage.
class Stage {
public:
    /// The most ticks that one host frame may owe, however long the host stalled.
    static constexpr int MAX_FRAME_RANGE = 3;

    explicit Stage(Module& owner);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// There is no root, tick or input until the GPU renderer has started or failed.
    void start();
    /// Puts the root's host container in place.
    void addToStage();
    void setPause(bool flag);
    /// Sends an event to the whole tree, children before parents.
    void broadcast(Event&& event) const;
    /// A point of the host stage in design coordinates.
    Point toDesign(platform::Vec2 hostPoint) const;

    platform::HostStage& stage;
    std::shared_ptr<Clip> root;
    Render render;
    /// No ticks, no hover, no input targets, and the music muted.
    bool pause = false;

    double fps;                ///< host frames per second, by the last one counted
    double frame_must_be = 0;  ///< ticks owed since the start
    double frame_real = 0;     ///< ticks run since the start

    /// Whether clips are mirrored into the GPU renderer or into the host's display list.
    bool usingGpu = true;
    /// Null after the renderer has failed or the module was unloaded.
    std::shared_ptr<GpuRoot> gpu;
    bool isDeviceRuntime = false;

    Point root_position;  ///< of the design window, in host pixels
    Point root_scale;     ///< the share of the host stage that it covers
    /// The corners of the host stage in design coordinates.
    Point window_top_left;
    Point window_bottom_right;

private:
    void gpu_init();
    void fallBackToHost();
    void init();
    void listen(std::string_view hostEvent, void (Stage::*handler)());

    void enterFrame() { update(); }
    void update();
    void calc_fps();
    void tick();

    void resize();
    void deactivate();
    void activate();
    void unload();

    Module& module_;
    double update_time = -1;  ///< the clock at the last host frame
    Letterbox letterbox_;
    bool unloaded_ = false;
    std::vector<platform::Subscription> hostListeners_;
};

}  // namespace core
