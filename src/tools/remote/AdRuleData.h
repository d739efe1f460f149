#pragma once

#include "platform/json/Json.h"

namespace Ads {

enum class EBannerAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

} // namespace Ads

namespace KelvoPlugins::AdRuleController {

/// One placement of an ad.
struct AdInfo {
    bool show = false;
    /// "is" names the second network; anything else the first.
    QString adNetwork;
    JSON_RECORD(show, adNetwork)
};

struct MainMenuRule {
    AdInfo bannerAdMainMenu;
    Ads::EBannerAdPosition bannerPosition = Ads::EBannerAdPosition::Top;
    JSON_RECORD(bannerAdMainMenu, bannerPosition)
};

/// The three interstitials and the banner of one kind of match.
struct CustomAdRule {
    AdInfo start;
    AdInfo restart;
    AdInfo exitConfirmation;
    AdInfo inGameBanner;
    Ads::EBannerAdPosition bannerPosition = Ads::EBannerAdPosition::Top;
    JSON_RECORD(start, restart, exitConfirmation, inGameBanner, bannerPosition)
};

/// The remote value "ad_rule": which ads show, and how often.
struct CompleteAdRuleData {
    bool adaptiveBanner = true;
    /// The least time between two interstitials, in seconds.
    float adCapping = 0;
    float bannerRefreshTime = 0;
    int dailyRewardAdLimit = 0;
    MainMenuRule main_menu;
    /// Public rooms.
    CustomAdRule online;
    CustomAdRule offline;
    /// Private rooms.
    CustomAdRule friends;
    JSON_RECORD(adaptiveBanner, adCapping, bannerRefreshTime, dailyRewardAdLimit, main_menu, online, offline, friends)

    /// In force until a remote value arrives: no ads but those that the player asks for.
    static std::shared_ptr<CompleteAdRuleData> BuiltIn();

    QString ToString() const;
};

} // namespace KelvoPlugins::AdRuleController

namespace KelvoPlugins {
using AdRuleController::CompleteAdRuleData;
} // namespace KelvoPlugins
