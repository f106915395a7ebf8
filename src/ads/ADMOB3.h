// The bottom banner built with the detailed request; it logs every event of its banner and of
// the shared rewarded video.
#pragma once

#include <memory>

#include "platform/Ads.h"
#include "platform/Component.h"

namespace varenda::ads {

class ADMOB3 : public Component {
public:
    std::unique_ptr<BannerView> bannerView;
    /// The service's shared rewarded video, whose events this component logs.
    RewardBasedVideoAd* rewardBasedVideo = nullptr;

    ~ADMOB3() override;
    /// Requests the banner before the screen starts.
    void Awake() override;
    void Start() override;

    /// Test devices, keyword, gender, birthday, child-directed treatment and one extra, in this order.
    static AdRequest DetailedRequest();

private:
    void RequestBanner();
    void Log(std::string line);
};

}  // namespace varenda::ads
