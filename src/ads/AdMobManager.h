// On demand, a standard-size bottom banner, or an interstitial that is loaded and never shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Ads.h"
#include "platform/Component.h"

namespace varenda {
struct Settings;
}

namespace varenda::ads {

class AdMobManager : public Component {
public:
    /// The identifiers from the build's settings; the banner's unit serves the interstitial too.
    explicit AdMobManager(const Settings& settings);

    std::unique_ptr<BannerView> bannerView;
    std::string appID;
    std::string bannerID;
    std::string regularAD;

    /// Initialises the service with `appID`.
    void Awake() override;

    /// A standard banner at the bottom with `bannerID`, loaded with a plain request.
    void Banner();
    /// An interstitial with `regularAD`, loaded with a plain request and never shown.
    void RegularID();

private:
    // Held only so that they leave with the screen; nothing shows them.
    std::vector<std::unique_ptr<InterstitialAd>> interstitials_;
};

}  // namespace varenda::ads
