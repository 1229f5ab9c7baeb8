/*
 * Ties one module's display tree to the GPU signals: a start waits for the next `starting` signal,
 * which either fails it or subscribes to drawing and loss, and a stop drops all three
 * subscriptions.
 */
#include "platform/render/renderer.h"

#include "platform/display/host_stage.h"
#include "platform/render/painter.h"
#include "platform/runtime.h"

namespace platform {

Renderer::Renderer(Runtime& runtime, std::shared_ptr<Container> root)
    : runtime_(runtime),
      root_(std::move(root)),
      stage_(runtime),
      stageArea_(rectOf(runtime.stage().size())),
      viewport_(stageArea_) {}

void Renderer::start() {
    if (!drawing_) starting_ = runtime_.gpu().starting.connect([this] { reportStart(); });
}

void Renderer::stop() {
    starting_.reset();
    drawing_.reset();
    loss_.reset();
    stage_.removeChild(*root_);
}

void Renderer::reportStart() {
    Gpu& gpu = runtime_.gpu();
    if (!gpu.isAvailable) return fail();
    starting_.reset();
    drawing_ = gpu.drawing.connect([this](Painter& painter) { paint(painter); });
    loss_ = gpu.lost.connect([this] { fail(); });
    stage_.addChild(root_);
    rootCreated.emit();
}

void Renderer::fail() {
    // Stopping comes first, so a listener of `fatalError` finds the subscriptions gone.
    stop();
    fatalError.emit();
}

void Renderer::paint(Painter& painter) const {
    // A 600 by 400 stage in a 300 by 200 viewport is drawn at half size.
    painter.clippedTo(viewport_)
        .transformed(Transform::between(stageArea_, viewport_))
        .draw(stage_);
}

}  // namespace platform
