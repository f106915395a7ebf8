// The interstitial shown between screens.
#include "ads/ADMOB02.h"

#include "platform/Engine.h"

namespace varenda::ads {

void ADMOB02::ShowFullAds() {
    if (fulladMob && fulladMob->IsLoaded()) {
        fulladMob->Show();
        shown_ = std::move(fulladMob);
    }
    fulladMob = engine().GetAds().CreateInterstitial(engine().GetSettings().adFullId);
    fulladMob->LoadAd(AdRequest::Builder().Build());
}

void ADMOB02::ShowBanner() {
    if (banner) banner->Show();
}

}  // namespace varenda::ads
