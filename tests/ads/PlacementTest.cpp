// Where the app's screens carry ads: every banner keeps clear of every control, nothing shows
// without a service, and the interstitial comes between two automatic draws.
#include <gtest/gtest.h>

#include <string>

#include "ads/Promocoes.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ScreenRegistry.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

using varenda::testing::TestApp;

bool Overlap(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

bool IsControl(const GameObject& o) {
    if (!o.HasWidget() || !o.ActiveInHierarchy()) return false;
    const WidgetKind k = o.GetWidget().kind;
    return k == WidgetKind::Button || k == WidgetKind::Slider || k == WidgetKind::InputField;
}

TEST(AnunciosNasTelas, NoBannerCoversAControlOnAnyScreen) {
    TestApp app;
    app.engine().GetAds().SetSource(BundledAdSource(ads::Promocoes(app.engine().GetSettings())));
    int withBanner = 0;
    for (const auto& [name, builder] : ScreenRegistry::All()) {
        SCOPED_TRACE(name);
        app.Load(name);
        app.Wait(1);
        for (const AdService::Shown& ad : app.engine().GetAds().OnScreen()) {
            ASSERT_EQ(ad.format, AdFormat::Banner);
            ++withBanner;
            for (const auto& o : app.scene().Objects())
                if (IsControl(*o)) { EXPECT_FALSE(Overlap(ad.rect, o->CanvasRect())) << o->Name(); }
        }
    }
    EXPECT_GE(withBanner, 3) << "the menus carry banners";
}

TEST(AnunciosNasTelas, WithoutAServiceNoScreenShowsAnAd) {
    TestApp app;
    ads::InstalarServico(app.engine());
    app.engine().GetAds().SetSource(NoAdSource());
    for (const auto& [name, builder] : ScreenRegistry::All()) {
        SCOPED_TRACE(name);
        app.Load(name);
        app.Wait(1);
        EXPECT_TRUE(app.engine().GetAds().OnScreen().empty());
    }
}

TEST(AnunciosNasTelas, AnInterstitialComesBetweenTwoAutomaticDraws) {
    TestApp app("SorteioAutomaticoQuina");
    app.engine().GetAds().SetSource(BundledAdSource(ads::Promocoes(app.engine().GetSettings())));
    auto draw = [&] {
        app.Press("BtnIniciar");
        for (int i = 0; i < 3000 && !app.Shown("BtnReiniciar"); ++i) app.Frames(1);
        ASSERT_TRUE(app.Shown("BtnReiniciar"));
    };
    draw();
    EXPECT_FALSE(app.engine().GetAds().CoversScreen()) << "a finished draw is left in view";
    // The new draw builds the screen anew; the interstitial loaded as it opened stays on top.
    app.Press("BtnReiniciar");
    app.Frames(2);
    ASSERT_TRUE(app.engine().GetAds().CoversScreen());
    EXPECT_FALSE(app.Shown("BtnReiniciar"));
    EXPECT_TRUE(app.driver().Press("BtnIniciar").has_value()) << "the ad is in the way";
    // The back key closes it, and the new draw goes on.
    app.Back();
    EXPECT_FALSE(app.engine().GetAds().CoversScreen());
    EXPECT_EQ(app.engine().CurrentSceneName(), "SorteioAutomaticoQuina");
    draw();
}

// The app's own service, as a player sees it past the first minute: three quick new draws bring
// one full-screen promotion, not three.
TEST(AnunciosNasTelas, ThreeQuickNewDrawsShowOneInterstitial) {
    TestApp app("SorteioAutomaticoQuina");
    ads::InstalarServico(app.engine());
    app.Wait(61);
    int intersticiais = 0;
    for (int vez = 0; vez < 3; ++vez) {
        app.Press("BtnIniciar");
        for (int i = 0; i < 3000 && !app.Shown("BtnReiniciar"); ++i) app.Frames(1);
        ASSERT_TRUE(app.Shown("BtnReiniciar"));
        app.Press("BtnReiniciar");
        app.Frames(2);
        if (app.engine().GetAds().CoversScreen()) {
            ++intersticiais;
            app.Back();
            app.Frames(1);
        }
        ASSERT_FALSE(app.engine().GetAds().CoversScreen());
    }
    EXPECT_EQ(intersticiais, 1);
    // And none at all in the first minute.
    TestApp novo("SorteioAutomaticoQuina");
    ads::InstalarServico(novo.engine());
    for (int vez = 0; vez < 3; ++vez) {
        novo.Press("BtnIniciar");
        for (int i = 0; i < 3000 && !novo.Shown("BtnReiniciar"); ++i) novo.Frames(1);
        novo.Press("BtnReiniciar");
        novo.Frames(2);
        EXPECT_FALSE(novo.engine().GetAds().CoversScreen()) << "at " << novo.engine().GetTime().time << " s";
    }
}

TEST(AnunciosNasTelas, ANewDrawBeforeTheAdLoadedShowsNothing) {
    TestApp app("SorteioAutomaticoQuina");
    app.engine().GetAds().SetSource(BundledAdSource(ads::Promocoes(app.engine().GetSettings())));
    app.engine().GetAds().loadSeconds = 60;
    app.Press("BtnIniciar");
    for (int i = 0; i < 3000 && !app.Shown("BtnReiniciar"); ++i) app.Frames(1);
    app.Press("BtnReiniciar");
    app.Frames(2);
    EXPECT_FALSE(app.engine().GetAds().CoversScreen());
}

}  // namespace
}  // namespace varenda
