/*
 * Shows the waiting indicator and asks for the advert; its callback or the check made each frame
 * moves the timeline on, whichever comes first.
 */
#include "shell/ads_frame.h"

namespace shell {

void AdsFrame::add_to_stage() {
    timeline.watch.show(host());
    listen(platform::HostStage::ENTER_FRAME, &AdsFrame::enter_frame);
    timeline.ads.show([this] { timeline.play(); });
}

void AdsFrame::remove_from_stage() {
    timeline.ads.remove();
}

void AdsFrame::enter_frame() {
    time_ -= 1 / platform::HostStage::FRAME_RATE;
    if ((time_ < 0 && !timeline.ads.is_show) || timeline.ads.is_error) timeline.play();
}

}  // namespace shell
