/*
 * Loads one advert at a time and shows it over the app. A load ends in finishLoading, reached by
 * the picture, the test card or the time-out, whichever comes first, and listeners learn the
 * result through the dispatcher. A loaded picture waits in picture_ until it is shown or removed.
 */
#include "platform/advert/advert_manager.h"

#include "platform/advert/interstitial.h"
#include "platform/net/network.h"
#include "platform/runtime.h"

namespace platform {
namespace {

constexpr std::uint32_t TEST_CARD_COLOR = 0xff808080;

std::shared_ptr<BitmapData> testCard() {
    return std::make_shared<BitmapData>(1, 1, false, TEST_CARD_COLOR);
}

}  // namespace

AdvertManager::AdvertManager(Runtime& runtime, Bytes closePicture)
    : runtime_(runtime), closePicture_(closePicture) {}

void AdvertManager::createInterstitial() {
    removeInterstitial();
    const auto finish = std::bind_front(&AdvertManager::finishLoading, this);
    // The test card goes through a zero delay, so that listeners are not notified from inside this
    // call.
    loading_ = mode_ == Mode::Production ? runtime_.network().getPicture(unitId_, finish)
                                         : runtime_.after(0, [finish] { finish(testCard()); });
    timeout_ = runtime_.after(LOAD_TIMEOUT_MS, [finish] { finish(nullptr); });
}

void AdvertManager::showInterstitial() {
    if (!picture_) throw AdvertError("no interstitial is loaded");
    HostStage& stage = runtime_.stage();
    // Moving the picture out empties picture_, so a second call throws until another load
    // succeeds.
    const auto advert =
        std::make_shared<Interstitial>(stage, std::move(picture_), decodePicture(closePicture_));
    closing_ = advert->closed.connect([this] {
        // Uncovers the app before listeners hear of the closing.
        runtime_.setCovered(false);
        notify(dispatcher_.closed, "closed");
    });
    stage.overlay().addChild(advert);
    runtime_.setCovered(true);
}

void AdvertManager::removeInterstitial() {
    loading_.reset();
    timeout_.reset();
    picture_.reset();
}

void AdvertManager::finishLoading(std::shared_ptr<BitmapData> picture) {
    // Drops both subscriptions, so that the time-out cannot follow a picture or the reverse.
    removeInterstitial();
    picture_ = std::move(picture);
    if (picture_) {
        notify(dispatcher_.loaded, "loaded");
    } else {
        notify(dispatcher_.failedToLoad, "failed");
    }
}

void AdvertManager::notify(const Signal<>& notification, const std::string& logged) {
    if (verbose_) runtime_.log("advert " + logged);
    notification.emit();
}

}  // namespace platform
