// The logging banner.
#include "ads/ADMOB3.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Engine.h"

namespace varenda::ads {
namespace {

/// A double in its shortest exact form: 10 as "10", 2.5 as "2.5". The fewest significant
/// digits that read back as the same value (the browser's C++ library has no floating to_chars).
std::string Shortest(double value) {
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace

AdRequest ADMOB3::DetailedRequest() {
    return AdRequest::Builder()
        .AddTestDevice("SIMULATOR")  // the emulator
        .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
        .AddKeyword("game")
        .SetGender(Gender::Male)
        .SetBirthday(1985, 1, 1)
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF")
        .Build();
}

ADMOB3::~ADMOB3() {
    if (rewardBasedVideo) rewardBasedVideo->RemoveHandlers(this);
}

void ADMOB3::Log(std::string line) { engine().GetLog().Write(std::move(line)); }

void ADMOB3::Awake() { RequestBanner(); }

void ADMOB3::RequestBanner() {
    bannerView.reset();
    AdService& ads = engine().GetAds();
    bannerView = ads.CreateBanner(engine().GetSettings().adBannerId, AdSize::SmartBanner, AdPosition::Bottom);
    AdEvents& e = bannerView->events;
    e.OnAdLoaded = [this] { Log("HandleAdLoaded event received"); };
    e.OnAdFailedToLoad = [this](const std::string& message) {
        Log("HandleFailedToReceiveAd event received with message: " + message);
    };
    e.OnAdOpening = [this] { Log("HandleAdOpened event received"); };
    e.OnAdClosed = [this] { Log("HandleAdClosed event received"); };
    e.OnAdLeavingApplication = [this] { Log("HandleAdLeftApplication event received"); };
    bannerView->LoadAd(DetailedRequest());
}

void ADMOB3::Start() {
    AdService& ads = engine().GetAds();
    ads.SetiOSAppPauseOnBackground(true);
    ads.Initialize(engine().GetSettings().adAppId);
    rewardBasedVideo = &ads.RewardBasedVideo();
    RewardedEvents h;
    h.OnAdLoaded = [this] { Log("HandleRewardBasedVideoLoaded event received"); };
    h.OnAdFailedToLoad = [this](const std::string& message) {
        Log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    };
    h.OnAdOpening = [this] { Log("HandleRewardBasedVideoOpened event received"); };
    h.OnAdStarted = [this] { Log("HandleRewardBasedVideoStarted event received"); };
    h.OnAdRewarded = [this](double amount, const std::string& type) {
        Log("HandleRewardBasedVideoRewarded event received for " + Shortest(amount) + " " + type);
    };
    h.OnAdClosed = [this] { Log("HandleRewardBasedVideoClosed event received"); };
    h.OnAdLeavingApplication = [this] { Log("HandleRewardBasedVideoLeftApplication event received"); };
    rewardBasedVideo->AddHandlers(this, std::move(h));
}

}  // namespace varenda::ads
