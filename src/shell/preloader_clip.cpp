/*
 * Turns the app's load progress into a frame number and uncovers the fill to match. It looks once
 * on arrival and again on each frame, and moves the timeline on when loading is complete.
 */
#include "shell/preloader_clip.h"

#include <cmath>

#include "assets/embedded.h"
#include "shell/pictures.h"

namespace shell {
namespace {

/// One for each per cent, and one for none.
constexpr int FRAMES = 101;
/// The fill's picture about the middle of the bar.
constexpr platform::Rect FULL_BAR{-180, -14, 360, 28};

}  // namespace

PreloaderClip::PreloaderClip(ShellTimeline& main)
    : FrameClip(main, platform::StageShape::Upright, FRAMES),
      fill_(std::make_shared<platform::Container>()) {
    fill_->addChild(centredPicture(assets::shell::preloader_fill()));
    addChild(centredPicture(assets::shell::preloader_frame()));
    addChild(fill_);
}

void PreloaderClip::add_to_stage() {
    listen(platform::HostStage::ENTER_FRAME, &PreloaderClip::load_progress);
    load_progress();
}

void PreloaderClip::load_progress() {
    const auto [loaded, total] = timeline.runtime.loadProgress();
    // Also catches a total of nought, which would otherwise be divided by.
    const double share =
        loaded >= total ? 1 : static_cast<double>(loaded) / static_cast<double>(total);
    // Half loaded gives frame 51, as frame 1 stands for nothing loaded.
    gotoAndStop(static_cast<int>(std::lround(share * (FRAMES - 1))) + 1);
    draw();
    if (share >= 1) timeline.nextFrame();
}

void PreloaderClip::draw() {
    platform::Rect uncovered = FULL_BAR;
    // Frame 51 uncovers 50 of 100 parts, 180 of the 360 units.
    uncovered.width *= (currentFrame() - 1.0) / (FRAMES - 1);
    fill_->set_mask(uncovered);
    set_x(host().size().width / 2.0);
    set_y(host().size().height / 2.0);
}

}  // namespace shell
