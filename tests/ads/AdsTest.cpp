// The ad components on the headless host with the bundled service: requests, the life cycle of
// banners, interstitials and the shared rewarded video, and every logged event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ADMOB02.h"
#include "ads/ADMOB3.h"
#include "ads/AdMobManager.h"
#include "ads/Admob.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ScreenRegistry.h"
#include "screens/Ui.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using namespace varenda::ads;
using varenda::testing::TestApp;
using Kind = AdRequest::Setting::Kind;

// A screen with every ad component and a button for each operation, as a screen's content
// would wire them.
void BuildAnuncios(Scene& scene) {
    ADMOB3& logger = scene.Create("ADMOB3").AddComponent<ADMOB3>();
    (void)logger;
    Admob& admob = scene.Create("Admob").AddComponent<Admob>();
    ADMOB02& full = scene.Create("ADMOB02").AddComponent<ADMOB02>();
    AdMobManager& manager =
        scene.Create("AdMobManager").AddComponent<AdMobManager>(scene.GetEngine().GetSettings());
    screens::ui::Button(scene, "ShowRewardBasedVideo", nullptr, {0, 0, 100, 100}, "Vídeo", [&admob] { admob.ShowRewardBasedVideo(); });
    screens::ui::Button(scene, "RequestRewardBasedVideo", nullptr, {100, 0, 100, 100}, "Carregar",
               [&admob] { admob.RequestRewardBasedVideo(); });
    screens::ui::Button(scene, "ShowFullAds", nullptr, {200, 0, 100, 100}, "Tela cheia", [&full] { full.ShowFullAds(); });
    screens::ui::Button(scene, "ShowBanner", nullptr, {300, 0, 100, 100}, "Banner", [&full] { full.ShowBanner(); });
    screens::ui::Button(scene, "Banner", nullptr, {400, 0, 100, 100}, "Pequeno", [&manager] { manager.Banner(); });
    screens::ui::Button(scene, "RegularID", nullptr, {500, 0, 100, 100}, "Intersticial", [&manager] { manager.RegularID(); });
}
// Only the logging banner, so that a tap reaches it.
void BuildSoBanner(Scene& scene) { scene.Create("ADMOB3").AddComponent<ADMOB3>(); }

VARENDA_SCREEN("TesteAnuncios", BuildAnuncios);
VARENDA_SCREEN("TesteBanner", BuildSoBanner);

AdCreative Promo(std::string title, std::string target, double amount = 2.5, std::string type = "coins") {
    return {std::move(title), "texto", "Abrir", std::move(target), Color::Black(), Color::White(), amount, type};
}

class Anuncios : public ::testing::Test {
protected:
    /// The bundled service serving `creatives` (none: every load fails with "No fill").
    void Serve(std::vector<AdCreative> creatives) { app.engine().GetAds().SetSource(BundledAdSource(std::move(creatives))); }
    void Run(const std::string& line) {
        if (auto e = app.driver().RunLine(line)) ADD_FAILURE() << line << ": " << *e;
    }
    void ExpectLines(const std::vector<std::string>& lines) {
        for (const std::string& l : lines) EXPECT_TRUE(app.LogHas(l)) << l;
    }
    AdService& ads() { return app.engine().GetAds(); }

    TestApp app;
};

TEST(AdRequestTest, TheDetailedRequestHoldsItsSettingsInOrder) {
    const std::vector<AdRequest::Setting> expected = {
        {Kind::TestDevice, "", "SIMULATOR"},
        {Kind::TestDevice, "", "0123456789ABCDEF0123456789ABCDEF"},
        {Kind::Keyword, "", "game"},
        {Kind::Gender, "", "male"},
        {Kind::Birthday, "", "1985-01-01"},
        {Kind::ChildDirected, "", "false"},
        {Kind::Extra, "color_bg", "9B30FF"},
    };
    EXPECT_EQ(ADMOB3::DetailedRequest().Settings(), expected);
    EXPECT_TRUE(AdRequest::Builder().Build().Settings().empty());
}

TEST_F(Anuncios, TheLoggingBannerIsRequestedBeforeItsScreenStartsAndLogsItsLoad) {
    Serve({Promo("A", "https://exemplo.invalid/a")});
    app.engine().LoadScene("TesteBanner");
    app.Frames(1);  // the screen is built at the end of this frame; Start runs in the next
    ADMOB3* banner = app.Component<ADMOB3>();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->bannerView, nullptr);
    EXPECT_EQ(banner->rewardBasedVideo, nullptr) << "not started yet";
    EXPECT_EQ(banner->bannerView->Size(), AdSize::SmartBanner);
    EXPECT_EQ(banner->bannerView->Position(), AdPosition::Bottom);
    EXPECT_EQ(banner->bannerView->AdUnit(), app.engine().GetSettings().adBannerId);
    ASSERT_TRUE(banner->bannerView->LastRequest());
    EXPECT_EQ(banner->bannerView->LastRequest()->Settings(), ADMOB3::DetailedRequest().Settings());

    app.Frames(1);
    EXPECT_EQ(banner->rewardBasedVideo, &ads().RewardBasedVideo());
    EXPECT_TRUE(ads().PausesOnBackground());
    EXPECT_EQ(ads().AppId(), app.engine().GetSettings().adAppId);
    // The load completes on a later frame; only then is the banner shown, over the full width.
    Run("expect-ad none");
    EXPECT_FALSE(app.LogHas("HandleAdLoaded event received"));
    app.Wait(0.5);
    EXPECT_TRUE(app.LogHas("HandleAdLoaded event received"));
    ASSERT_EQ(ads().OnScreen().size(), 1u);
    EXPECT_EQ(ads().OnScreen()[0].rect, (Rect{0, kCanvasHeight - kBannerHeight, kCanvasWidth, kBannerHeight}));
}

TEST_F(Anuncios, ATappedBannerLogsOpeningLeavingAndClosed) {
    Serve({Promo("Loja", "https://exemplo.invalid/loja")});
    app.Load("TesteBanner");
    app.Wait(1);
    Run("ad-tap");
    ExpectLines({"HandleAdOpened event received", "HandleAdLeftApplication event received",
                 "HandleAdClosed event received"});
    ASSERT_EQ(app.host().OpenedUrls().size(), 1u);
    EXPECT_EQ(app.host().OpenedUrls()[0], "https://exemplo.invalid/loja");
    EXPECT_EQ(app.engine().CurrentSceneName(), "TesteBanner");
}

TEST_F(Anuncios, ABannerForAScreenOfTheAppOpensItAndLeavesWithItsOwnScreen) {
    Serve({Promo("Globo", "GlobodaSorte")});
    app.Load("TesteBanner");
    app.Wait(1);
    Run("ad-tap");
    app.Frames(1);
    ExpectLines({"HandleAdOpened event received", "HandleAdClosed event received"});
    EXPECT_FALSE(app.LogHas("HandleAdLeftApplication event received"));
    EXPECT_TRUE(app.host().OpenedUrls().empty());
    EXPECT_EQ(app.engine().CurrentSceneName(), "GlobodaSorte");
    Run("expect-ad none");
}

TEST_F(Anuncios, AFailedLoadLogsTheServicesMessageAndShowsNothing) {
    struct Case {
        bool noService;
        const char* message;
    };
    for (Case c : {Case{true, "No ad service in this build"}, Case{false, "No fill"}}) {
        SCOPED_TRACE(c.message);
        app.engine().GetLog().Clear();
        if (c.noService) ads().SetSource(NoAdSource());
        else Serve({});
        app.Load("TesteAnuncios");
        app.Wait(1);
        ExpectLines({std::string("HandleFailedToReceiveAd event received with message: ") + c.message,
                     std::string("HandleRewardBasedVideoFailedToLoad event received with message: ") + c.message});
        Run("expect-ad none");
        // Every operation still works as without ads.
        for (const char* button : {"ShowRewardBasedVideo", "ShowFullAds", "ShowFullAds", "ShowBanner", "Banner",
                                   "RegularID"})
            app.Press(button);
        app.Wait(1);
        Run("expect-ad none");
        EXPECT_TRUE(app.LogHas("Reward based video ad is not ready yet"));
    }
}

TEST_F(Anuncios, TheRewardedVideoLogsEveryEventThroughToItsReward) {
    Serve({Promo("Vídeo", "https://exemplo.invalid/video", 2.5, "coins")});
    app.Load("TesteAnuncios");
    app.Wait(1);
    EXPECT_TRUE(app.LogHas("HandleRewardBasedVideoLoaded event received"));
    EXPECT_EQ(ads().RewardBasedVideo().AdUnit(), app.engine().GetSettings().adRewardedId);
    app.Press("ShowRewardBasedVideo");
    app.Frames(1);
    Run("expect-ad rewarded");
    ExpectLines({"HandleRewardBasedVideoOpened event received", "HandleRewardBasedVideoStarted event received"});
    // The video covers the screen: its buttons are out of reach, and a tap follows the video.
    EXPECT_TRUE(app.driver().Press("ShowFullAds").has_value());
    Run("ad-tap");
    EXPECT_TRUE(app.LogHas("HandleRewardBasedVideoLeftApplication event received"));
    Run("expect-ad rewarded");
    EXPECT_FALSE(app.LogHas("HandleRewardBasedVideoRewarded event received for 2.5 coins"));
    app.Wait(ads().videoSeconds);
    ExpectLines({"HandleRewardBasedVideoRewarded event received for 2.5 coins",
                 "HandleRewardBasedVideoClosed event received"});
    Run("expect-ad banner");
    EXPECT_FALSE(ads().CoversScreen());
}

TEST_F(Anuncios, AVideoClosedEarlyGivesNoReward) {
    Serve({Promo("Vídeo", "GlobodaSorte")});
    app.Load("TesteAnuncios");
    app.Wait(1);
    app.Press("ShowRewardBasedVideo");
    app.Wait(1);
    app.Back();  // the back key closes the video, and stays on the screen
    app.Wait(ads().videoSeconds);
    EXPECT_TRUE(app.LogHas("HandleRewardBasedVideoClosed event received"));
    EXPECT_FALSE(app.LogHas("HandleRewardBasedVideoRewarded event received for 2.5 coins"));
    EXPECT_EQ(app.engine().CurrentSceneName(), "TesteAnuncios");
    EXPECT_FALSE(ads().CoversScreen());
}

TEST_F(Anuncios, ShowingTheVideoBeforeItLoadedLoadsItAgainAndASecondPressShowsIt) {
    Serve({Promo("Vídeo", "GlobodaSorte")});
    app.Load("TesteAnuncios");
    app.Frames(2);
    app.Press("ShowRewardBasedVideo");
    EXPECT_TRUE(app.LogHas("Reward based video ad is not ready yet"));
    EXPECT_FALSE(ads().CoversScreen());
    EXPECT_FALSE(ads().RewardBasedVideo().IsLoaded());
    // The press started a new load: it completes a load's length after the press.
    app.Wait(ads().loadSeconds - 0.1);
    EXPECT_FALSE(ads().RewardBasedVideo().IsLoaded());
    app.Wait(0.2);
    EXPECT_TRUE(ads().RewardBasedVideo().IsLoaded());
    app.Press("ShowRewardBasedVideo");
    app.Frames(1);
    EXPECT_TRUE(ads().CoversScreen());
    Run("expect-ad rewarded");
}

TEST_F(Anuncios, TheFirstFullScreenPressOnlyLoadsALaterOneShowsIt) {
    Serve({Promo("Tela", "https://exemplo.invalid/x")});
    app.Load("TesteAnuncios");
    app.Frames(1);
    ADMOB02& full = *app.Component<ADMOB02>();
    EXPECT_EQ(full.fulladMob, nullptr);
    app.Press("ShowFullAds");
    ASSERT_NE(full.fulladMob, nullptr);
    EXPECT_EQ(full.fulladMob->AdUnit(), app.engine().GetSettings().adFullId);
    EXPECT_FALSE(ads().CoversScreen());
    app.Wait(1);
    app.Press("ShowFullAds");
    app.Frames(1);
    Run("expect-ad interstitial");
    // A new one is already loading for the next press.
    ASSERT_NE(full.fulladMob, nullptr);
    EXPECT_FALSE(full.fulladMob->IsLoaded());
    Run("ad-close");
    EXPECT_FALSE(ads().CoversScreen());
    app.Wait(1);
    EXPECT_TRUE(full.fulladMob->IsLoaded());
}

// A tap on an ad over the screen goes to it and to nothing under it: its close button closes it.
TEST_F(Anuncios, ATapOnAnAdOverTheScreenGoesToTheAdAlone) {
    Serve({Promo("Tela", "https://exemplo.invalid/x")});
    app.Load("TesteAnuncios");
    app.Frames(1);
    app.Press("ShowFullAds");
    app.Wait(1);
    app.Press("ShowFullAds");
    app.Frames(1);
    Run("expect-ad interstitial");
    Run("tap 250 50");  // over the ShowFullAds button, under the ad
    EXPECT_TRUE(ads().CoversScreen());
    const Rect close = AdCloseArea(ads().OnScreen().back().rect);
    Run("tap " + std::to_string(close.x + close.w / 2) + " " + std::to_string(close.y + close.h / 2));
    EXPECT_FALSE(ads().CoversScreen());
}

// The frequency cap on simulated time: no interstitial in the first minute, then at most one
// every three minutes; in between, loads fail and a loaded one answers that it has not loaded.
TEST_F(Anuncios, TheCapHoldsInterstitialsBackInTheFirstMinuteAndForThreeMinutesAfterEach) {
    Serve({Promo("Tela", "")});
    ads().SetInterstitialCap(FrequencyCap{60, 180});
    std::vector<std::string> falhas;
    auto carregar = [&] {
        std::unique_ptr<InterstitialAd> ad = ads().CreateInterstitial("unit");
        ad->events.OnAdFailedToLoad = [&falhas](const std::string& m) { falhas.push_back(m); };
        ad->LoadAd(AdRequest::Builder().Build());
        app.Wait(0.6);
        return ad;
    };
    struct Caso {
        double ate;  // app time to wait for (unit: second)
        bool carrega;
    };
    // At 0.6 s and 59 s: the first minute; at 61 s: loads, and is shown at once.
    for (Caso c : {Caso{0, false}, Caso{58.4, false}, Caso{61, true}}) {
        app.Wait(std::max(0.0, c.ate - app.engine().GetTime().time));
        auto ad = carregar();
        EXPECT_EQ(ad->IsLoaded(), c.carrega) << "at " << app.engine().GetTime().time;
        if (!c.carrega) continue;
        ad->Show();
        app.Frames(1);
        ASSERT_TRUE(ads().CoversScreen());
        ads().Close();
        app.Frames(1);
    }
    EXPECT_EQ(falhas.size(), 2u);
    const double mostrado = 61.6;
    // One loaded before another is shown answers "not loaded" while the cap holds.
    app.Wait(10);
    EXPECT_TRUE(ads().InterstitialCapped());
    auto cedo = carregar();
    EXPECT_FALSE(cedo->IsLoaded());
    app.Wait(mostrado + 180 - app.engine().GetTime().time - 0.2);
    EXPECT_TRUE(ads().InterstitialCapped());
    app.Wait(0.3);
    EXPECT_FALSE(ads().InterstitialCapped());
    auto depois = carregar();
    EXPECT_TRUE(depois->IsLoaded()) << "three minutes after the last one, another may show";
    // Without a cap, as often as asked.
    ads().SetInterstitialCap(std::nullopt);
    EXPECT_FALSE(ads().InterstitialCapped());
}

TEST_F(Anuncios, ShowBannerShowsNothingAndTheManagersInterstitialIsNeverShown) {
    Serve({Promo("A", "GlobodaSorte")});
    app.Load("TesteAnuncios");
    app.Wait(1);
    const std::size_t before = ads().OnScreen().size();
    app.Press("ShowBanner");
    app.Press("RegularID");
    app.Wait(2);
    EXPECT_EQ(ads().OnScreen().size(), before);
    EXPECT_FALSE(ads().CoversScreen());
    // The manager's banner is the standard size, at the bottom in the middle.
    app.Press("Banner");
    app.Wait(1);
    AdMobManager& manager = *app.Component<AdMobManager>();
    ASSERT_NE(manager.bannerView, nullptr);
    EXPECT_EQ(manager.bannerView->AdUnit(), manager.bannerID);
    EXPECT_EQ(manager.regularAD, manager.bannerID);
    bool standard = false;
    for (const AdService::Shown& s : ads().OnScreen())
        standard |= s.rect == Rect{40, kCanvasHeight - kBannerHeight, 640, kBannerHeight};
    EXPECT_TRUE(standard);
}

TEST_F(Anuncios, LoadingAnotherScreenTakesItsAdsAwayAndTheirHandlersWithThem) {
    Serve({Promo("A", "GlobodaSorte")});
    app.Load("TesteAnuncios");
    app.Wait(1);
    app.Press("ShowRewardBasedVideo");
    app.Frames(1);
    app.engine().LoadScene("Ultimos");  // a screen without ads
    app.Frames(1);
    // The banners left with their screen. The shared video is the service's own: it plays on,
    // and the handlers of the screen that is gone are not called.
    ASSERT_EQ(ads().OnScreen().size(), 1u);
    EXPECT_EQ(ads().OnScreen()[0].format, AdFormat::RewardedVideo);
    app.engine().GetLog().Clear();
    app.Wait(ads().videoSeconds + 0.5);
    EXPECT_FALSE(ads().CoversScreen());
    for (const std::string& line : app.engine().GetLog().Lines())
        EXPECT_EQ(line.find("HandleRewardBasedVideo"), std::string::npos) << line;
    Run("expect-ad none");
}

}  // namespace
}  // namespace varenda

namespace varenda {
namespace {

TEST(AdAndGuiDriverSteps, RefuseWhatIsNotOnTheScreen) {
    TestApp app;
    auto& d = app.driver();
    EXPECT_EQ(d.RunLine("ad-tap"), std::optional<std::string>("no ad is shown"));
    EXPECT_EQ(d.RunLine("ad-close"), std::optional<std::string>("no ad covers the screen"));
    EXPECT_EQ(d.RunLine("expect-ad banner"), std::optional<std::string>("expected ad \"banner\", shown: none"));
    EXPECT_FALSE(d.RunLine("expect-ad none"));
    // The immediate-mode steps name what was not drawn.
    EXPECT_TRUE(d.RunLine("gui-press Restart Game"));
    EXPECT_TRUE(d.RunLine("gui-hold x ▲"));
    EXPECT_TRUE(d.RunLine("expect-gui Coins: 0"));
    EXPECT_FALSE(d.RunLine("load JogoDaBola"));
    EXPECT_FALSE(d.RunLine("frames 1"));
    EXPECT_FALSE(d.RunLine("expect-gui Coins: 0"));
    EXPECT_EQ(d.RunLine("gui-press Dismiss"), std::optional<std::string>("no button \"Dismiss\" drawn on \"JogoDaBola\""));
    EXPECT_FALSE(d.RunLine("gui-hold 3 ▲"));
}

}  // namespace
}  // namespace varenda
