/*
 * Joins the clock, timers, services, stage and GPU signals behind one object that the back end
 * drives through frames, timers and polls. Callbacks go through `runEvent`, which counts nested
 * events and releases parked objects when the outermost one ends. Changes of screen, focus or
 * advert update the state first and then tell the stage. For a picture of the moment, `drawList`
 * collects patches from the renderers and the stage.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/back_end.h"
#include "platform/display/early_pictures.h"
#include "platform/display/host_stage.h"
#include "platform/net/network.h"
#include "platform/net/web_address.h"
#include "platform/random.h"
#include "platform/render/painter.h"
#include "platform/store/local_stores.h"

namespace platform {
namespace {

constexpr Size WIDE_RATIO{3, 2};
constexpr Size UPRIGHT_RATIO{2, 3};

// A screen of 1920 by 1080 at 3:2 allows a width of 1620 and a height of 1280, which is cut to
// 1080, so the stage is 1620 by 1080. Both screen sides must be at least 1, or the clamp has no
// valid range.
Size largestWithin(Size screen, Size ratio) {
    return {std::clamp(screen.height * ratio.width / ratio.height, 1, screen.width),
            std::clamp(screen.width * ratio.height / ratio.width, 1, screen.height)};
}

}  // namespace

Runtime::Runtime(BackEnd& backEnd, const Config& config, std::unique_ptr<Speaker> speaker)
    : backEnd_(backEnd),
      config_(config),
      random_(std::make_unique<Random>(config.seed)),
      audio_(std::make_unique<Audio>(std::move(speaker))),
      network_(std::make_unique<Network>()),
      stores_(std::make_unique<LocalStores>(config.dataDir)),
      stage_(std::make_unique<HostStage>(*this)) {
    gpu_.isAvailable = config.hasGpu;
    // Replaces the copied size with one that has valid sides, and gives the stage its first size,
    // so the stage must exist by now.
    setScreen(config.screen, config.isFullScreen);
    pollServices();
}

// The display objects go while the services still exist. What their destructors park is released
// here, as no event is left to do it.
Runtime::~Runtime() {
    stage_->overlay().dropChildren();
    stage_->dropChildren();
    releaseParked();
}

double Runtime::now() const {
    return backEnd_.now();
}

// A negative delay counts as none.
Subscription Runtime::after(double milliseconds, std::function<void()> callback) {
    return timers_.add(now() + std::max(0.0, milliseconds), std::move(callback));
}

void Runtime::park(std::shared_ptr<const void> object) {
    parked_.push_back(std::move(object));
}

std::shared_ptr<const BitmapData> Runtime::withHeadStart(
    std::shared_ptr<const BitmapData> picture) {
    return config_.earlyPictures ? config_.earlyPictures->exchange(std::move(picture)) : picture;
}

void Runtime::setStageShape(StageShape shape) {
    stageShape_ = shape;
    fitStage();
}

void Runtime::setCursor(std::string_view name) {
    backEnd_.setCursor(name);
}

void Runtime::openLink(std::string_view address) {
    if (!isWebAddress(address)) return;
    log("open " + std::string(address));
    backEnd_.openLink(std::string(address));
}

void Runtime::log(std::string_view line) {
    backEnd_.log(line);
}

// An event raised inside another, such as a resize, leaves the depth above zero, so objects still
// in use further up the stack stay parked until the outer one ends.
void Runtime::runEvent(const std::function<void()>& event) {
    ++eventDepth_;
    event();
    if (--eventDepth_ == 0) releaseParked();
}

void Runtime::runFrame() {
    // An event of its own before the frame's, so that a module that starts now gets this frame too.
    runEvent([this] { gpu_.starting.emit(); });
    runEvent([this] { stage_->runFrame(); });
}

bool Runtime::fireDueTimer() {
    const auto timer = timers_.takeDue(now());
    // The callback leaves the timer before it runs, so what it captured is freed after this call,
    // even if a subscription still holds the timer.
    if (timer) runEvent(std::exchange(timer->callback, {}));
    return timer != nullptr;
}

// Two events, so that what the sound notices park is released before the network's begin, unless
// an outer event is running.
void Runtime::pollServices() {
    runEvent([this] { audio_->poll(now()); });
    runEvent([this] { network_->poll(now()); });
}

// Rounded down to whole pixels: a stage 1620 wide on a screen of 1921 starts at 150, not 150.5.
Rect Runtime::stageArea() const {
    Rect area = rectOf(stageSize());
    area.x = std::floor((screen().width - area.width) / 2);
    area.y = std::floor((screen().height - area.height) / 2);
    return area;
}

void Runtime::setScreen(Size screen, bool isFullScreen) {
    config_.screen = {std::max(screen.width, 1), std::max(screen.height, 1)};
    config_.isFullScreen = isFullScreen;
    runEvent([this] { fitStage(); });
}

void Runtime::setFocus(bool hasFocus) {
    changeActivity([&] { hasFocus_ = hasFocus; });
}

void Runtime::setCovered(bool isCovered) {
    changeActivity([&] { isCovered_ = isCovered; });
}

/// A window that gets the focus back while an advert covers it still lies behind the advert.
void Runtime::changeActivity(const std::function<void()>& change) {
    // Only a change of the combined state is reported. Losing the focus under an advert sends
    // nothing, since the app was inactive already.
    const bool wasActive = isActive();
    change();
    if (isActive() == wasActive) return;
    runEvent(
        [this] { stage_->dispatch(isActive() ? HostStage::ACTIVATE : HostStage::DEACTIVATE); });
}

void Runtime::loseGpu() {
    // The flag falls before the signal, so a renderer that a listener starts anew fails at the
    // next frame.
    gpu_.isAvailable = false;
    runEvent([this] { gpu_.lost.emit(); });
}

DrawList Runtime::drawList() const {
    DrawList list{screen(), {}};
    const Rect area = stageArea();
    // The clip is set before the move, so its area is in screen coordinates, while everything
    // drawn afterwards is in the stage's.
    Painter painter = Painter(list).clippedTo(area).transformed({.tx = area.x, .ty = area.y});
    gpu_.drawing.emit(painter);
    painter.draw(*stage_);
    painter.draw(stage_->overlay());
    return list;
}

Size Runtime::stageSize() const {
    if (!config_.keepsStageShape) return screen();
    return largestWithin(screen(), stageShape_ == StageShape::Wide ? WIDE_RATIO : UPRIGHT_RATIO);
}

void Runtime::fitStage() {
    stage_->setDisplay(stageSize(), config_.isFullScreen);
}

/// A destructor may park something more.
void Runtime::releaseParked() {
    while (!parked_.empty()) std::exchange(parked_, {}).clear();
}

}  // namespace platform
