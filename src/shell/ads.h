#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/advert/advert_manager.h"
#include "shell/watch.h"

namespace shell {

/// Loads one interstitial while the start screen shows, and shows it on the way to a match.
class Ads {
public:
    Ads(platform::Runtime& runtime, Watch& watch, std::string unitId);

    /// Starts loading the next interstitial.
    void init();
    /// Shows the interstitial, now or once it has loaded. `callback` runs when it has been closed
    /// or when none can come.
    void show(std::function<void()> callback);
    /// Forgets the callback.
    void hide();
    /// Ends this step. An interstitial that is showing stays, but is no longer heard.
    void remove();

    /// No advert can come in this step.
    bool is_error = false;
    /// A show has been asked for, and is waiting for the interstitial.
    bool is_show = false;

private:
    void showInterstitial();
    void add_banners_listeners();
    void remove_banners_listeners();
    void on_banner_loaded();
    void on_banner_failed_to_load();
    void on_ad_closed();

    Watch& watch_;
    platform::AdvertManager advertManager_;
    bool is_loaded_ = false;
    std::function<void()> callback_;
    std::vector<platform::Subscription> listeners_;
};

}  // namespace shell
