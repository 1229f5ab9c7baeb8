#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/display/bitmap_data.h"
#include "platform/signal.h"

namespace platform {

class Runtime;

/// What the service throws when it is asked for what it cannot do.
struct AdvertError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The advert service's notifications. None is sent from inside a call to the service.
struct AdvertDispatcher {
    Signal<> loaded;
    Signal<> failedToLoad;
    Signal<> closed;
};

/// The advert service. An advert is a picture, and a unit identifier is its http or https address.
class AdvertManager {
public:
    /// In test mode nothing is requested, and a grey card stands in for the advert.
    enum class Mode { Test, Production };

    static constexpr double LOAD_TIMEOUT_MS = 5000;

    /// `closePicture` is a PNG file that outlives the service.
    AdvertManager(Runtime& runtime, Bytes closePicture);

    /// The service is available once it has a unit identifier.
    bool isAvailable() const { return !unitId_.empty(); }
    AdvertDispatcher& dispatcher() { return dispatcher_; }

    void setVerbose(bool verbose) { verbose_ = verbose; }
    void setMode(Mode mode) { mode_ = mode; }
    void setInterstitialUnitId(std::string id) { unitId_ = std::move(id); }

    /// Ends in `loaded` or `failedToLoad` within the time-out, unless it is removed first.
    void createInterstitial();
    /// Shows the loaded interstitial, once, over the whole app. It takes all input until closed,
    /// and until then the app is inactive, as a device's runtime makes an app behind an advert.
    /// Throws `AdvertError` when none is loaded.
    void showInterstitial();
    /// Drops an interstitial that is loading or loaded. One that is showing stays until closed.
    void removeInterstitial();
    /// This service has no banners, so there is never one to hide.
    void hideAllBanners() {}

private:
    void finishLoading(std::shared_ptr<BitmapData> picture);
    void notify(const Signal<>& notification, const std::string& logged);

    Runtime& runtime_;
    Bytes closePicture_;
    AdvertDispatcher dispatcher_;
    bool verbose_ = false;
    Mode mode_ = Mode::Test;
    std::string unitId_;
    std::shared_ptr<BitmapData> picture_;
    Subscription loading_;
    Subscription timeout_;
    Subscription closing_;
};

}  // namespace platform
