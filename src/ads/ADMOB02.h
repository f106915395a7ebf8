// On demand, shows the interstitial that has loaded and requests the next one; and shows its
// banner, which nothing creates.
#pragma once

#include <memory>

#include "platform/Ads.h"
#include "platform/Component.h"

namespace varenda::ads {

class ADMOB02 : public Component {
public:
    std::unique_ptr<BannerView> banner;
    std::unique_ptr<InterstitialAd> fulladMob;

    /// Shows the interstitial if it has loaded; then, always, loads a new one.
    void ShowFullAds();
    /// Shows `banner` if there is one.
    void ShowBanner();

private:
    // The interstitial on the screen stays until the user closes it, after `fulladMob` has
    // moved on to the next one.
    std::unique_ptr<InterstitialAd> shown_;
};

class ADMOB_New : public Component {};

}  // namespace varenda::ads
