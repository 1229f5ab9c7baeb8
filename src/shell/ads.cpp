/*
 * Loads one interstitial advert and runs the caller's callback once it closes or fails, so that
 * the match can go on. `init` starts the load and `show` may come before or after it ends:
 * `is_show` marks a request that still waits, `is_loaded_` and `is_error` how the load went.
 */
#include "shell/ads.h"

#include <exception>

#include "assets/embedded.h"

namespace shell {

Ads::Ads(platform::Runtime& runtime, Watch& watch, std::string unitId)
    : watch_(watch), advertManager_(runtime, assets::shell::advert_close()) {
    advertManager_.setInterstitialUnitId(std::move(unitId));
}

void Ads::init() {
    is_loaded_ = is_show = is_error = false;
    try {
        is_error = !advertManager_.isAvailable();
        if (is_error) return;
        advertManager_.setVerbose(true);
        advertManager_.setMode(platform::AdvertManager::Mode::Production);
        // Connected before the load starts, so that no event of it is missed.
        add_banners_listeners();
        advertManager_.createInterstitial();
    } catch (const std::exception&) {
        // Such as a download that could not start: the match goes on without an advert.
        is_error = true;
    }
}

void Ads::show(std::function<void()> callback) {
    callback_ = std::move(callback);
    is_show = true;
    // While neither flag is set, the request just waits for the load's event.
    if (is_loaded_) {
        is_show = false;
        watch_.hide();
        showInterstitial();
    } else if (is_error) {
        on_ad_closed();
    }
}

/// A show that fails lets the match follow at once.
void Ads::showInterstitial() {
    try {
        advertManager_.showInterstitial();
    } catch (const std::exception&) {
        is_error = true;
        on_ad_closed();
    }
}

void Ads::hide() {
    // Without a callback, a later close or failure starts nothing.
    callback_ = nullptr;
    if (is_show) advertManager_.hideAllBanners();
}

void Ads::remove() {
    remove_banners_listeners();
    hide();
    advertManager_.removeInterstitial();
}

void Ads::add_banners_listeners() {
    // A repeated `init` must not connect twice, or each event would run its handler twice.
    if (!listeners_.empty()) return;
    platform::AdvertDispatcher& dispatcher = advertManager_.dispatcher();
    listeners_.push_back(dispatcher.loaded.connect([this] { on_banner_loaded(); }));
    listeners_.push_back(dispatcher.failedToLoad.connect([this] { on_banner_failed_to_load(); }));
    listeners_.push_back(dispatcher.closed.connect([this] { on_ad_closed(); }));
}

void Ads::remove_banners_listeners() {
    listeners_.clear();
}

void Ads::on_banner_loaded() {
    is_loaded_ = true;
    // Takes up the waiting request, now on the loaded branch.
    if (is_show) show(callback_);
}

void Ads::on_banner_failed_to_load() {
    is_loaded_ = false;
    is_error = true;
    on_ad_closed();
}

void Ads::on_ad_closed() {
    is_show = false;
    if (callback_) callback_();
}

}  // namespace shell
