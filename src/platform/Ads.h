// The advertising service: banners at the bottom of the screen, interstitials and the shared
// rewarded video, loaded with a request and shown with the life cycle every ad network uses.
// What fills a request is an AdSource: the app's own bundled creatives, or none (every load
// fails). Loads complete on a later frame; every event reaches its handler on the main thread,
// at the start of a frame, never inside the call that caused it.
//
//   std::unique_ptr<BannerView> banner = ads.CreateBanner(unit, AdSize::SmartBanner, AdPosition::Bottom);
//   banner->events.OnAdLoaded = [] { ... };
//   banner->LoadAd(AdRequest::Builder().AddKeyword("game").Build());
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Math.h"

namespace varenda {

class Engine;

enum class Gender { Unknown, Male, Female };
/// A smart banner spans the screen's width; a standard banner is 320 × 50 (unit: ad point).
enum class AdSize { SmartBanner, Banner };
enum class AdPosition { Bottom, Top };
enum class AdFormat { Banner, Interstitial, RewardedVideo };

/// Canvas pixels per ad point: the canvas is 360 points wide, as a typical phone.
inline constexpr float kAdPointScale = 2;
/// The height of every banner (unit: canvas pixel): 50 points on a screen under 720 points tall.
inline constexpr float kBannerHeight = 50 * kAdPointScale;

/// Where a banner of `size` at `position` lies on a canvas `canvasHeight` tall.
Rect BannerRect(AdSize size, AdPosition position, float canvasHeight = kCanvasHeight);
/// The close button at the top right of an ad over the screen at `ad` (unit: canvas pixel).
Rect AdCloseArea(Rect ad);
/// The action button of an ad over the screen at `ad`, below its texts (unit: canvas pixel).
Rect AdActionArea(Rect ad);

/// What an ad request asks for, setting by setting in the order given.
class AdRequest {
public:
    struct Setting {
        enum class Kind { TestDevice, Keyword, Gender, Birthday, ChildDirected, Extra };
        Kind kind;
        /// The extra's key; empty for the other kinds.
        std::string key;
        /// The value as text: a device id, a keyword, "male", "1985-01-01", "false", an extra's value.
        std::string value;
        friend bool operator==(const Setting&, const Setting&) = default;
    };

    class Builder {
    public:
        Builder& AddTestDevice(std::string deviceId);
        Builder& AddKeyword(std::string keyword);
        Builder& SetGender(Gender gender);
        /// A calendar date: year, month 1 to 12, day 1 to 31.
        Builder& SetBirthday(int year, int month, int day);
        Builder& TagForChildDirectedTreatment(bool childDirected);
        Builder& AddExtra(std::string key, std::string value);
        AdRequest Build() const;

    private:
        std::vector<Setting> settings_;
    };

    const std::vector<Setting>& Settings() const { return settings_; }

private:
    std::vector<Setting> settings_;
};

/// What an ad shows: a promotion with a caption for its button and where the button leads.
struct AdCreative {
    std::string title;
    std::string text;
    /// The caption of the button that follows the ad.
    std::string action;
    /// A screen of the app by name, or a web address ("https://...") that leaves the app.
    std::string target;
    Color background = Color::Hex(0x1B2B44);
    Color accent = Color::Hex(0xF2C230);
    /// What watching a rewarded video to its end earns.
    double rewardAmount = 0;
    std::string rewardType;
};

/// Fills requests: a creative, or the message of why there is none.
class AdSource {
public:
    virtual ~AdSource() = default;
    virtual std::variant<AdCreative, std::string> Fill(AdFormat format, std::string_view adUnit,
                                                       const AdRequest& request) = 0;
};

/// A source that fails every load: a build without ads.
std::unique_ptr<AdSource> NoAdSource();
/// A source that serves `creatives` in turn; a format with none of them fails with "No fill".
/// Each creative serves every format.
std::unique_ptr<AdSource> BundledAdSource(std::vector<AdCreative> creatives);

class AdService;

/// What banners and interstitials tell their one handler each.
struct AdEvents {
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;
};

/// What the shared rewarded video tells each set of handlers attached to it.
struct RewardedEvents {
    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdStarted;
    std::function<void(double amount, const std::string& type)> OnAdRewarded;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdLeavingApplication;
};

/// What every ad has: its unit, its load and what it shows. Owned by whoever created it; it
/// leaves the screen when destroyed.
class Ad {
public:
    virtual ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    /// A load completed and the ad has not been used up by showing it; an interstitial also
    /// answers false while the service's frequency cap holds interstitials back.
    bool IsLoaded() const;
    const std::string& AdUnit() const { return adUnit_; }
    /// The request of the last load.
    const std::optional<AdRequest>& LastRequest() const { return request_; }

protected:
    enum class State { Empty, Loading, Loaded, Shown, Showing };
    Ad(AdService& service, AdFormat format, std::string adUnit);
    void StartLoad(const AdRequest& request);

    enum class Event { Loaded, Failed, Opening, Started, Rewarded, Closed, LeftApplication };
    virtual void Deliver(Event event, const std::string& message, double amount) = 0;
    /// Calls the handler of `event` among a banner's or an interstitial's.
    static void DeliverTo(const AdEvents& events, Event event, const std::string& message);

    AdService* service_;
    AdFormat format_;
    std::string adUnit_;
    State state_ = State::Empty;
    std::optional<AdRequest> request_;
    std::optional<AdCreative> creative_;
    double loadDue_ = 0;
    /// The rewarded video's countdown (unit: second); a banner: whether it is shown.
    float secondsLeft_ = 0;
    bool started_ = false;
    bool hidden_ = false;
    int id_;

private:
    friend class AdService;
};

class BannerView final : public Ad {
public:
    AdEvents events;
    AdSize Size() const { return size_; }
    AdPosition Position() const { return position_; }
    /// Loads a creative; once loaded the banner shows itself.
    void LoadAd(const AdRequest& request) { StartLoad(request); }
    void Show() { hidden_ = false; }
    void Hide() { hidden_ = true; }

private:
    friend class AdService;
    BannerView(AdService& service, std::string adUnit, AdSize size, AdPosition position)
        : Ad(service, AdFormat::Banner, std::move(adUnit)), size_(size), position_(position) {}
    void Deliver(Event event, const std::string& message, double) override { DeliverTo(events, event, message); }
    AdSize size_;
    AdPosition position_;
};

class InterstitialAd final : public Ad {
public:
    AdEvents events;
    void LoadAd(const AdRequest& request) { StartLoad(request); }
    /// Shows the loaded ad over the whole screen until the user closes it; an interstitial is
    /// shown once. Nothing happens when it has not loaded or another ad covers the screen.
    void Show();

private:
    friend class AdService;
    InterstitialAd(AdService& service, std::string adUnit) : Ad(service, AdFormat::Interstitial, std::move(adUnit)) {}
    void Deliver(Event event, const std::string& message, double) override { DeliverTo(events, event, message); }
};

/// The one rewarded video of the service, shared by every component that uses it.
class RewardBasedVideoAd final : public Ad {
public:
    void LoadAd(const AdRequest& request, std::string adUnit);
    /// Plays the loaded video over the whole screen; watched to its end, it rewards and closes.
    void Show();
    /// Attaches a set of handlers under `owner`, replacing any set it attached before.
    void AddHandlers(const void* owner, RewardedEvents handlers) { handlers_[owner] = std::move(handlers); }
    void RemoveHandlers(const void* owner) { handlers_.erase(owner); }

private:
    friend class AdService;
    explicit RewardBasedVideoAd(AdService& service) : Ad(service, AdFormat::RewardedVideo, {}) {}
    void Deliver(Event event, const std::string& message, double amount) override;
    std::map<const void*, RewardedEvents> handlers_;
};

/// How often interstitials may be shown, as ad networks cap their frequency.
struct FrequencyCap {
    /// None before this long after the app started (unit: second). Usually 60.
    double notBefore = 60;
    /// At least this long from one shown to the next (unit: second). Usually 180.
    double between = 180;
};

class AdService {
public:
    AdService(Engine& engine, std::unique_ptr<AdSource> source);
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    /// Replaces what fills the requests from now on.
    void SetSource(std::unique_ptr<AdSource> source) { source_ = std::move(source); }

    void Initialize(std::string appId) { appId_ = std::move(appId); }
    const std::string& AppId() const { return appId_; }
    /// Whether shown ads pause the app while it is in the background (a phone option).
    void SetiOSAppPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
    bool PausesOnBackground() const { return pauseOnBackground_; }

    std::unique_ptr<BannerView> CreateBanner(std::string adUnit, AdSize size, AdPosition position);
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string adUnit);
    RewardBasedVideoAd& RewardBasedVideo() { return *rewarded_; }

    /// Caps how often interstitials show; none: as often as they are asked for. While the cap
    /// holds, an interstitial's load fails and one loaded before answers that it has not loaded.
    void SetInterstitialCap(std::optional<FrequencyCap> cap) { cap_ = cap; }
    const std::optional<FrequencyCap>& InterstitialCap() const { return cap_; }
    /// The cap holds interstitials back now.
    bool InterstitialCapped() const;

    /// How long a load takes (unit: second). Usually 0.5.
    float loadSeconds = 0.5f;
    /// How long the rewarded video plays (unit: second). Usually 5.
    float videoSeconds = 5;

    /// One ad as the screen shows it.
    struct Shown {
        AdFormat format;
        /// On the canvas (unit: canvas pixel); the whole canvas for an ad over the screen.
        Rect rect;
        const AdCreative* creative;
        /// The rewarded video's countdown (unit: second).
        float secondsLeft = 0;
    };
    /// The banners shown, then the ad over the whole screen, if any: drawing order.
    std::vector<Shown> OnScreen() const;
    /// An interstitial or a video covers the screen and takes every press.
    bool CoversScreen() const { return overlay_ != nullptr || detached_.has_value(); }

    // The user, from the window or the driver; acted on at the start of the next frame.
    /// Presses the button of the ad over the screen, or else of the last banner shown.
    void Tap() { pending_.push_back(Action::Tap); }
    /// Closes the ad over the screen (its close button, or the back key).
    void Close() { pending_.push_back(Action::Close); }

    /// Once per frame, by the engine: the user's actions, finished loads, the video's
    /// countdown, then every event due.
    void Tick(float seconds);

private:
    friend class Ad;
    friend class InterstitialAd;
    friend class RewardBasedVideoAd;
    enum class Action { Tap, Close };
    struct Queued {
        int id;
        Ad::Event event;
        /// The failure's message, or the reward's type.
        std::string message;
        double amount = 0;
    };
    void Register(Ad& ad);
    void Unregister(Ad& ad);
    void Emit(Ad& ad, Ad::Event event, std::string message = {}, double amount = 0);
    void Open(Ad& ad);
    void Follow(Ad& ad);
    void CloseOverlay();
    Ad* FindAd(int id) const;

    Engine& engine_;
    std::unique_ptr<AdSource> source_;
    std::string appId_;
    bool pauseOnBackground_ = false;
    int nextId_ = 1;
    std::vector<Ad*> ads_;  // in creation order
    std::unique_ptr<RewardBasedVideoAd> rewarded_;
    Ad* overlay_ = nullptr;
    /// An interstitial whose owner went while it was on the screen (its screen was left): it
    /// stays until the user closes it, as a phone's would, but tells no one.
    std::optional<AdCreative> detached_;
    std::vector<Action> pending_;
    std::vector<Queued> queue_;
    std::optional<FrequencyCap> cap_;
    /// When the last interstitial was shown (unit: second since start); none yet.
    std::optional<double> lastInterstitial_;
};

}  // namespace varenda
