// The advertising service's life cycle: loads, banners, the ad over the screen and its events.
#include "platform/Ads.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/Assert.h"
#include "platform/Engine.h"

namespace varenda {
namespace {

class NoAds final : public AdSource {
public:
    std::variant<AdCreative, std::string> Fill(AdFormat, std::string_view, const AdRequest&) override {
        return std::string("No ad service in this build");
    }
};

class Bundled final : public AdSource {
public:
    explicit Bundled(std::vector<AdCreative> creatives) : creatives_(std::move(creatives)) {}
    std::variant<AdCreative, std::string> Fill(AdFormat format, std::string_view, const AdRequest&) override {
        if (creatives_.empty()) return std::string("No fill");
        // Each format goes round the creatives on its own, so a banner and an interstitial
        // loaded together show different promotions.
        std::size_t& turn = next_[static_cast<int>(format)];
        const AdCreative& c = creatives_[turn % creatives_.size()];
        ++turn;
        return c;
    }

private:
    std::vector<AdCreative> creatives_;
    std::size_t next_[3] = {0, 1, 2};
};

bool LeavesApp(const std::string& target) { return target.find("://") != std::string::npos; }

}  // namespace

std::unique_ptr<AdSource> NoAdSource() { return std::make_unique<NoAds>(); }
std::unique_ptr<AdSource> BundledAdSource(std::vector<AdCreative> creatives) {
    return std::make_unique<Bundled>(std::move(creatives));
}

Rect AdCloseArea(Rect ad) { return {ad.x + ad.w - 88, ad.y + 16, 72, 72}; }

Rect AdActionArea(Rect ad) { return {ad.x + 130, ad.y + ad.h * 0.8f, ad.w - 260, 96}; }

Rect BannerRect(AdSize size, AdPosition position, float canvasHeight) {
    const float width = size == AdSize::SmartBanner ? kCanvasWidth : 320 * kAdPointScale;
    const float y = position == AdPosition::Bottom ? canvasHeight - kBannerHeight : 0;
    return {(kCanvasWidth - width) / 2, y, width, kBannerHeight};
}

// The request builder.

AdRequest AdRequest::Builder::Build() const {
    AdRequest request;
    request.settings_ = settings_;
    return request;
}

AdRequest::Builder& AdRequest::Builder::AddTestDevice(std::string deviceId) {
    settings_.push_back({Setting::Kind::TestDevice, {}, std::move(deviceId)});
    return *this;
}
AdRequest::Builder& AdRequest::Builder::AddKeyword(std::string keyword) {
    settings_.push_back({Setting::Kind::Keyword, {}, std::move(keyword)});
    return *this;
}
AdRequest::Builder& AdRequest::Builder::SetGender(Gender gender) {
    const char* text = gender == Gender::Male ? "male" : gender == Gender::Female ? "female" : "unknown";
    settings_.push_back({Setting::Kind::Gender, {}, text});
    return *this;
}
AdRequest::Builder& AdRequest::Builder::SetBirthday(int year, int month, int day) {
    VARENDA_ASSERT(month >= 1 && month <= 12 && day >= 1 && day <= 31, "a day of the calendar");
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    settings_.push_back({Setting::Kind::Birthday, {}, text});
    return *this;
}
AdRequest::Builder& AdRequest::Builder::TagForChildDirectedTreatment(bool childDirected) {
    settings_.push_back({Setting::Kind::ChildDirected, {}, childDirected ? "true" : "false"});
    return *this;
}
AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value) {
    settings_.push_back({Setting::Kind::Extra, std::move(key), std::move(value)});
    return *this;
}

// Ads.

Ad::Ad(AdService& service, AdFormat format, std::string adUnit)
    : service_(&service), format_(format), adUnit_(std::move(adUnit)), id_(service.nextId_++) {
    service.Register(*this);
}

Ad::~Ad() { service_->Unregister(*this); }

bool Ad::IsLoaded() const {
    if (format_ == AdFormat::Interstitial && service_->InterstitialCapped()) return false;
    return state_ == State::Loaded || state_ == State::Shown;
}

void Ad::StartLoad(const AdRequest& request) {
    // A new load replaces the creative; the ad on the screen meanwhile stays as it is.
    if (state_ == State::Showing) return;
    request_ = request;
    state_ = State::Loading;
    loadDue_ = service_->engine_.GetTime().time + service_->loadSeconds;
}

void Ad::DeliverTo(const AdEvents& events, Event event, const std::string& message) {
    switch (event) {
        case Event::Loaded: if (events.OnAdLoaded) events.OnAdLoaded(); break;
        case Event::Failed: if (events.OnAdFailedToLoad) events.OnAdFailedToLoad(message); break;
        case Event::Opening: if (events.OnAdOpening) events.OnAdOpening(); break;
        case Event::Closed: if (events.OnAdClosed) events.OnAdClosed(); break;
        case Event::LeftApplication: if (events.OnAdLeavingApplication) events.OnAdLeavingApplication(); break;
        case Event::Started:
        case Event::Rewarded: break;
    }
}

void InterstitialAd::Show() {
    if (state_ != State::Loaded || service_->overlay_ || service_->InterstitialCapped()) return;
    service_->Open(*this);
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, std::string adUnit) {
    if (state_ == State::Showing) return;
    adUnit_ = std::move(adUnit);
    StartLoad(request);
}

void RewardBasedVideoAd::Show() {
    if (state_ != State::Loaded || service_->overlay_) return;
    secondsLeft_ = service_->videoSeconds;
    started_ = false;
    service_->Open(*this);
}

void RewardBasedVideoAd::Deliver(Event event, const std::string& message, double amount) {
    // A handler may detach a set while the event goes round: walk a copy of the owners.
    std::vector<const void*> owners;
    for (const auto& [owner, h] : handlers_) owners.push_back(owner);
    for (const void* owner : owners) {
        auto it = handlers_.find(owner);
        if (it == handlers_.end()) continue;
        const RewardedEvents& h = it->second;
        switch (event) {
            case Event::Loaded: if (h.OnAdLoaded) h.OnAdLoaded(); break;
            case Event::Failed: if (h.OnAdFailedToLoad) h.OnAdFailedToLoad(message); break;
            case Event::Opening: if (h.OnAdOpening) h.OnAdOpening(); break;
            case Event::Started: if (h.OnAdStarted) h.OnAdStarted(); break;
            case Event::Rewarded:
                if (h.OnAdRewarded) h.OnAdRewarded(amount, message);
                break;
            case Event::Closed: if (h.OnAdClosed) h.OnAdClosed(); break;
            case Event::LeftApplication: if (h.OnAdLeavingApplication) h.OnAdLeavingApplication(); break;
        }
    }
}

// The service.

AdService::AdService(Engine& engine, std::unique_ptr<AdSource> source)
    : engine_(engine), source_(std::move(source)) {
    rewarded_.reset(new RewardBasedVideoAd(*this));
}

AdService::~AdService() {
    rewarded_.reset();
    // Ads still held elsewhere outlive no service: the engine destroys its screens first.
    VARENDA_ASSERT(ads_.empty(), "the ad service is installed before any ad is shown");
}

std::unique_ptr<BannerView> AdService::CreateBanner(std::string adUnit, AdSize size, AdPosition position) {
    return std::unique_ptr<BannerView>(new BannerView(*this, std::move(adUnit), size, position));
}

std::unique_ptr<InterstitialAd> AdService::CreateInterstitial(std::string adUnit) {
    return std::unique_ptr<InterstitialAd>(new InterstitialAd(*this, std::move(adUnit)));
}

void AdService::Register(Ad& ad) { ads_.push_back(&ad); }

void AdService::Unregister(Ad& ad) {
    std::erase(ads_, &ad);
    if (overlay_ == &ad) {
        if (ad.format_ == AdFormat::Interstitial) detached_ = ad.creative_;
        overlay_ = nullptr;
    }
    // Its events die with it.
    std::erase_if(queue_, [&](const Queued& q) { return q.id == ad.id_; });
}

Ad* AdService::FindAd(int id) const {
    for (Ad* ad : ads_)
        if (ad->id_ == id) return ad;
    return nullptr;
}

void AdService::Emit(Ad& ad, Ad::Event event, std::string message, double amount) {
    queue_.push_back({ad.id_, event, std::move(message), amount});
}

bool AdService::InterstitialCapped() const {
    if (!cap_) return false;
    const double now = engine_.GetTime().time;
    if (now + 1e-9 < cap_->notBefore) return true;
    return lastInterstitial_ && now + 1e-9 < *lastInterstitial_ + cap_->between;
}

void AdService::Open(Ad& ad) {
    if (ad.format_ == AdFormat::Interstitial) lastInterstitial_ = engine_.GetTime().time;
    ad.state_ = Ad::State::Showing;
    overlay_ = &ad;
    Emit(ad, Ad::Event::Opening);
}

void AdService::CloseOverlay() {
    Ad& ad = *overlay_;
    overlay_ = nullptr;
    // Shown once: the next show needs a new load.
    ad.state_ = Ad::State::Empty;
    ad.creative_.reset();
    Emit(ad, Ad::Event::Closed);
}

void AdService::Follow(Ad& ad) {
    const std::string target = ad.creative_->target;
    const bool leaves = LeavesApp(target);
    if (ad.format_ == AdFormat::Banner) Emit(ad, Ad::Event::Opening);
    if (leaves) {
        Emit(ad, Ad::Event::LeftApplication);
        engine_.OpenUrl(target);
    }
    // A video goes on playing behind the page it opened; the other ads close.
    if (ad.format_ == AdFormat::Banner) Emit(ad, Ad::Event::Closed);
    else if (ad.format_ == AdFormat::Interstitial) CloseOverlay();
    if (!leaves && !target.empty()) {
        if (overlay_) CloseOverlay();
        engine_.LoadScene(target);
    }
}

std::vector<AdService::Shown> AdService::OnScreen() const {
    std::vector<Shown> shown;
    const float canvasHeight = engine_.CanvasHeight();
    for (const Ad* ad : ads_) {
        if (ad->format_ != AdFormat::Banner || ad->hidden_ || !ad->creative_) continue;
        const auto* banner = static_cast<const BannerView*>(ad);
        shown.push_back({AdFormat::Banner, BannerRect(banner->Size(), banner->Position(), canvasHeight),
                         &*ad->creative_});
    }
    const Rect whole{0, 0, kCanvasWidth, canvasHeight};
    if (overlay_) shown.push_back({overlay_->format_, whole, &*overlay_->creative_, overlay_->secondsLeft_});
    else if (detached_) shown.push_back({AdFormat::Interstitial, whole, &*detached_});
    return shown;
}

void AdService::Tick(float seconds) {
    for (Action action : std::exchange(pending_, {})) {
        if (detached_) {
            const std::string target = detached_->target;
            detached_.reset();
            if (action == Action::Tap && LeavesApp(target)) engine_.OpenUrl(target);
            else if (action == Action::Tap && !target.empty()) engine_.LoadScene(target);
            continue;
        }
        if (action == Action::Close) {
            if (overlay_) CloseOverlay();
            continue;
        }
        Ad* target = overlay_;
        if (!target)
            for (Ad* ad : ads_)
                if (ad->format_ == AdFormat::Banner && !ad->hidden_ && ad->creative_) target = ad;
        if (target) Follow(*target);
    }

    const double now = engine_.GetTime().time;
    for (Ad* ad : ads_) {
        if (ad->state_ != Ad::State::Loading || now + 1e-9 < ad->loadDue_) continue;
        if (ad->format_ == AdFormat::Interstitial && InterstitialCapped()) {
            ad->state_ = Ad::State::Empty;
            Emit(*ad, Ad::Event::Failed, "Frequency cap: no interstitial now");
            continue;
        }
        auto filled = source_->Fill(ad->format_, ad->adUnit_, *ad->request_);
        if (auto* creative = std::get_if<AdCreative>(&filled)) {
            ad->creative_ = std::move(*creative);
            ad->state_ = Ad::State::Loaded;
            Emit(*ad, Ad::Event::Loaded);
        } else {
            ad->state_ = Ad::State::Empty;
            Emit(*ad, Ad::Event::Failed, std::get<std::string>(filled));
        }
    }

    if (overlay_ && overlay_->format_ == AdFormat::RewardedVideo) {
        Ad& video = *overlay_;
        if (!video.started_) {
            video.started_ = true;
            Emit(video, Ad::Event::Started);
        } else {
            video.secondsLeft_ = std::max(0.0f, video.secondsLeft_ - seconds);
            if (video.secondsLeft_ <= 0) {
                Emit(video, Ad::Event::Rewarded, video.creative_->rewardType, video.creative_->rewardAmount);
                CloseOverlay();
            }
        }
    }

    // Handlers may load, show or destroy ads: each event is looked up as it comes.
    while (!queue_.empty()) {
        Queued q = std::move(queue_.front());
        queue_.erase(queue_.begin());
        if (Ad* ad = FindAd(q.id)) ad->Deliver(q.event, q.message, q.amount);
    }
}

}  // namespace varenda
