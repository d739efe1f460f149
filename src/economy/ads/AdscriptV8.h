#pragma once

#include "engine/scene/SceneComponent.h"
#include "platform/ads/IAdNetwork.h"
#include "tools/remote/AdRuleData.h"

enum class AdNetwork { primary, secondary };

namespace Ads {

/// Wraps the advertising service: starts it, keeps one ad of each kind loaded, and shows them.
class AdscriptV8 : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool testMode MEMBER testMode)
public:
    void InitializeAdNetwork();

    void LoadInterstitialAd() { Load(_interstitial); }
    void LoadRewardedAd() { Load(_rewarded); }
    /// The banner stays hidden, and keeps the position at which it was first made.
    void LoadBannerAd(EBannerAdPosition position);
    void CreateBannerView(EBannerAdPosition position);
    /// Asks for a non-personalised ad unless the device is known to be outside the consent region.
    static AdRequest CreateAdRequest();

    void ShowInterstitialAd();
    /// Does nothing, and tells nobody, while no video is loaded.
    void ShowRewardedAd();
    bool IsRewardedAdReady() const { return _rewarded.IsReady(); }
    void ShowBannerAd();
    void UnloadBannerAd();

    QString InterstitialID() const { return UnitId("interstitial"); }
    QString RewardedID() const { return UnitId("rewarded"); }
    QString BannerAdId() const { return UnitId("banner"); }

    bool testMode = false;
    EBannerAdPosition bannerAdPosition = EBannerAdPosition::Bottom;

signals:
    void onInterstitialAdLoaded();
    /// Followed by `onInterstitialAdFailed`, or by `onInterstitialAdOpened` and `onInterstitialAdClosed`.
    void onInterstitialAdAboutToBeLoaded();
    void onInterstitialAdOpened();
    void onInterstitialAdFailed();
    void onInterstitialAdClosed();

    void onRewardAdLoaded(AdNetwork network);
    void onRewardAdOpened();
    void onRewarded();
    void onRewardAdFailed();
    void onRewardClosed();

private:
    /// The place of the one loaded ad of a format.
    struct Slot {
        AdFormat format;
        QString name;
        std::shared_ptr<IFullScreenAd> ad{};

        bool IsReady() const { return ad && ad->CanShow(); }
    };

    /// What waits for the network: nothing is asked of the ad service while the device is offline.
    enum Waiting : unsigned { Start = 1, Interstitial = 2, Rewarded = 4, Banner = 8 };

    Routine LoadAllAds();
    void Load(Slot& slot);
    /// Whether `what` must wait for the network, which it then does.
    bool WaitsForNetwork(Waiting what);
    void OnNetworkBack();
    void WatchInterstitial();
    void WatchRewardedAd();
    QString UnitId(const QString& kind) const;

    Slot _interstitial{AdFormat::Interstitial, "interstitial"};
    Slot _rewarded{AdFormat::Rewarded, "rewarded"};
    std::unique_ptr<IBannerView> _bannerView;
    unsigned _waiting = 0;
    bool _isWatchingNetwork = false;
};

} // namespace Ads
