/*
 * Shows an advert as a backdrop, a picture and a close button. The layout is worked out from the
 * stage's size at construction and again on each resize.
 */
#include "platform/advert/interstitial.h"

#include <algorithm>

#include "platform/color.h"

namespace platform {
namespace {

// As shares of the stage's shorter side.
constexpr double CLOSE_BUTTON_SIDE = 0.11;
constexpr double CLOSE_BUTTON_MARGIN = 0.025;

/// Makes the bitmap as large as fits, in the middle of `area`.
void fit(Bitmap& bitmap, Rect area) {
    // A picture of 200x100 in an area of 960x640 gets min(4.8, 6.4) = 4.8. It becomes 960x480 and
    // moves down by 80, half of the spare height.
    const Size size = bitmap.data()->size();
    const double scale = std::min(area.width / size.width, area.height / size.height);
    bitmap.set_scaleX(scale);
    bitmap.set_scaleY(scale);
    bitmap.set_x(area.x + (area.width - size.width * scale) / 2);
    bitmap.set_y(area.y + (area.height - size.height * scale) / 2);
}

}  // namespace

Interstitial::Interstitial(HostStage& stage, std::shared_ptr<const BitmapData> picture,
                           std::shared_ptr<const BitmapData> closePicture)
    : backdrop_(std::make_shared<Shape>(Rect(), BACKGROUND_COLOR)),
      picture_(std::make_shared<Bitmap>(std::move(picture))),
      closeButton_(std::make_shared<Bitmap>(std::move(closePicture))),
      resizes_(stage.listen(HostStage::RESIZE, [this, &stage] { layOut(stage.size()); })),
      closeClicks_(closeButton_->clicked.connect([this] { close(); })) {
    // The order of adding is the stacking order, so the button ends up above the picture.
    addChild(backdrop_);
    addChild(picture_);
    addChild(closeButton_);
    // Needed once here, as the listener acts only on later resizes.
    layOut(stage.size());
}

void Interstitial::layOut(Size stage) {
    // On a 960x640 stage the button's side is 70.4 and the margin 16, so its box starts at x =
    // 873.6.
    const int shorterSide = std::min(stage.width, stage.height);
    const double side = shorterSide * CLOSE_BUTTON_SIDE;
    const double margin = shorterSide * CLOSE_BUTTON_MARGIN;
    backdrop_->set_rect(rectOf(stage));
    fit(*picture_, rectOf(stage));
    fit(*closeButton_, {stage.width - margin - side, margin, side, side});
}

void Interstitial::close() {
    removeFromParent();
    closed.emit();
}

}  // namespace platform
