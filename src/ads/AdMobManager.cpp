// The on-demand banner and the unshown interstitial.
#include "ads/AdMobManager.h"

#include "platform/Engine.h"
#include "platform/Settings.h"

namespace varenda::ads {

AdMobManager::AdMobManager(const Settings& settings)
    : appID(settings.adManagerAppId), bannerID(settings.adBannerId), regularAD(settings.adBannerId) {}

void AdMobManager::Awake() { engine().GetAds().Initialize(appID); }

void AdMobManager::Banner() {
    bannerView = engine().GetAds().CreateBanner(bannerID, AdSize::Banner, AdPosition::Bottom);
    bannerView->LoadAd(AdRequest::Builder().Build());
}

void AdMobManager::RegularID() {
    auto& interstitial = interstitials_.emplace_back(engine().GetAds().CreateInterstitial(regularAD));
    interstitial->LoadAd(AdRequest::Builder().Build());
}

}  // namespace varenda::ads
