// The banner and rewarded video on demand.
#include "ads/Admob.h"

#include "platform/Engine.h"

namespace varenda::ads {

void Admob::Start() {
    AdService& ads = engine().GetAds();
    const Settings& settings = engine().GetSettings();
    ads.SetiOSAppPauseOnBackground(true);
    ads.Initialize(settings.adAppId);
    banner_ = ads.CreateBanner(settings.adBannerId, AdSize::SmartBanner, AdPosition::Bottom);
    banner_->LoadAd(AdRequest::Builder().Build());
    rewardVideo = &ads.RewardBasedVideo();
    RequestRewardBasedVideo();
}

void Admob::RequestRewardBasedVideo() {
    rewardVideo->LoadAd(AdRequest::Builder().Build(), engine().GetSettings().adRewardedId);
}

void Admob::ShowRewardBasedVideo() {
    if (rewardVideo->IsLoaded()) {
        rewardVideo->Show();
        return;
    }
    RequestRewardBasedVideo();
    engine().GetLog().Write("Reward based video ad is not ready yet");
}

}  // namespace varenda::ads
