#pragma once

#include <memory>

#include "platform/display/bitmap.h"
#include "platform/display/host_stage.h"
#include "platform/display/shape.h"

namespace platform {

/// An advert that fills the stage, whatever size that takes, until its close button removes it.
class Interstitial final : public Container {
public:
    Interstitial(HostStage& stage, std::shared_ptr<const BitmapData> picture,
                 std::shared_ptr<const BitmapData> closePicture);

    Signal<> closed;

private:
    void layOut(Size stage);
    void close();

    std::shared_ptr<Shape> backdrop_;
    std::shared_ptr<Bitmap> picture_;
    std::shared_ptr<Bitmap> closeButton_;
    Subscription resizes_;
    Subscription closeClicks_;
};

}  // namespace platform
