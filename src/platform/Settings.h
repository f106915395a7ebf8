// Addresses and identifiers fixed when the app is built; tests build their own.
#pragma once

#include <string>

#include "platform/HttpLimits.h"

namespace varenda {

struct Settings {
    /// Base address of the results server, without a trailing "/".
    std::string resultsServer;
    /// Response endpoint of the feedback form service.
    std::string formEndpoint;
    /// The app's page in the store, for rating it.
    std::string storePage;
    /// The app's two social pages.
    std::string socialPage1;
    std::string socialPage2;
    /// The lottery operator's Mega-Sena page.
    std::string megaSenaPage;
    /// Advertising service identifiers.
    std::string adAppId;
    std::string adBannerId;
    std::string adInterstitialId;
    std::string adRewardedId;
    /// The app identifier of the on-demand banner, and the unit of the interstitial shown
    /// between screens (empty by default).
    std::string adManagerAppId;
    std::string adFullId;
    /// Which advertising service serves: "bundled" (the app's own promotions) or "none".
    std::string adService;
    /// New prices of the simplest bets, when the operator changes them: "MEGA_SENA=6.50,QUINA=3.00"
    /// (empty: the catalogue's table).
    std::string ticketPrices;
    /// The app's version string.
    std::string appVersion;
    /// Whether the globes mix their balls with air while they turn; off only to measure a globe
    /// that merely turns (the fairness audit's comparison, --no-blower).
    bool globeBlower = true;
    /// How long an HTTP request may take (the defaults in every build; tests shorten them).
    HttpLimits http;

    /// The values this build was configured with.
    static Settings FromBuild();
};

}  // namespace varenda
