#pragma once

#include "economy/ads/AdRule.h"
#include "economy/ads/AdscriptV8.h"
#include "services/records/ProfileFullData.h"

namespace KelvoPlugins::AdRuleController {
/// The kind of match, which selects a part of the ad rule. `Friends` is a private room.
enum class EAdLoadType { Offline, Online, Friends };
} // namespace KelvoPlugins::AdRuleController

using KelvoPlugins::AdRuleController::EAdLoadType;

/// The door to the ads: shows one only if the rule, its cap and the player's ad-free right allow it.
class AdScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showAds MEMBER showAds)
    Q_PROPERTY(Ads::AdscriptV8* adScriptV8 MEMBER adScriptV8)
public:
    enum class BannerAdsLocation { MainMenu, GameScene };

    static AdScript* GetInstance();

    /// Starts the advertising service, once, unless the player is ad-free.
    void InitializeAds();
    bool IsAdFree() const { return isAdFree; }

    void ShowInterstitialAd_StartGame(EAdLoadType type);
    void ShowInterstitialAd_RestartGame(EAdLoadType type);
    void ShowInterstitialAd_ExitGameConfirmation(EAdLoadType type);
    /// An attempt restarts the cap even if no ad turns out to be ready.
    void ShowFullPageAdOfNetwork(const QString& adNetwork);
    void ShowNetworkInterstitial();
    void ShowSecondaryNetworkInterstitial();
    bool ShowAdsBasedOnCap() const;
    void ResetAdCapTime();

    /// Does nothing, and tells nobody, while no video is loaded.
    void ShowRewardedAd();
    void ShowNetworkRewarded();
    /// Whether `ShowRewardedAd` would play a video now.
    bool IsRewardedAdReady() const { return showAds && adScriptV8 && adScriptV8->IsRewardedAdReady(); }

    void CheckAndShowBannerAd(BannerAdsLocation location, EAdLoadType type);
    void StartBannerAdRefreshing();
    /// Repeats the last decision, if `AllowedBannerAd`.
    void RefreshBannerAd();
    void UnLoadBannerAd();

    /// The master switch.
    bool showAds = true;
    bool AllowedBannerAd = false;

signals:
    /// Followed by `onInterstitialAdFailed` or, in the end, by `onInterstialAdClosed`.
    void onAdAboutToBeLoaded();
    void onInterstitialAdOpened();
    void onInterstitialAdFailed();
    void onInterstialAdClosed();

    void onRewardedAdLoaded(AdNetwork network);
    void onRewardAdOpened();
    /// The video has earned its reward. Comes before `onRewardClosed`.
    void onRewardAdComplete();
    void onRewardAdFailed();
    void onRewardClosed();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    using AdInfo = KelvoPlugins::AdRuleController::AdInfo;
    using CustomAdRule = KelvoPlugins::AdRuleController::CustomAdRule;

    void GetAdsRules();
    void RegisterToAdEvents();
    void OnAdruleUpdated(const KelvoPlugins::AdRulePtr& rule);
    void TakeAdFreeFlag(const KelvoPlugins::ProfilePtr& profile);
    bool MayShowAds() const { return showAds && !isAdFree && adScriptV8; }
    const CustomAdRule& RuleFor(EAdLoadType type) const;
    void ShowPlacement(const AdInfo& placement);
    bool IsBannerWanted() const;

    static inline QPointer<AdScript> Instance;

    QPointer<Ads::AdscriptV8> adScriptV8;
    KelvoPlugins::AdRulePtr adRule = KelvoPlugins::AdRule::GetAdRule();
    /// In real time.
    double _currentAdCapTime = 0;
    BannerAdsLocation _bannerLocation = BannerAdsLocation::MainMenu;
    EAdLoadType _bannerLoadType = EAdLoadType::Offline;
    bool _isAdOnceLoaded = false;
    bool isAdFree = false;
};
