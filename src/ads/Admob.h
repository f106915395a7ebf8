// A bottom banner and the rewarded video, both with a plain request; the video is shown on
// demand. A watched video grants nothing in the app.
#pragma once

#include <memory>

#include "platform/Ads.h"
#include "platform/Component.h"

namespace varenda::ads {

class Admob : public Component {
public:
    /// The service's shared rewarded video.
    RewardBasedVideoAd* rewardVideo = nullptr;

    void Start() override;

    /// Loads the rewarded video again.
    void RequestRewardBasedVideo();
    /// Shows the video if it has loaded; otherwise loads it again and says so in the log.
    void ShowRewardBasedVideo();

private:
    // Nothing reaches the banner once it is requested; it is held only so that it leaves with
    // the screen.
    std::unique_ptr<BannerView> banner_;
};

}  // namespace varenda::ads
