/*
 * Keeps one interstitial, one rewarded video and one banner on hand. A load leads to a callback
 * that fills the slot and connects the ad's signals; when that ad closes or fails to open, the
 * next load begins, so the cycle feeds itself. A failed load is tried again after a delay, or when
 * the network returns if the device is offline. `InitializeAdNetwork` starts the first round.
 */
#include "economy/ads/AdscriptV8.h"

#include "economy/ads/EUValidator.h"
#include "engine/core/Log.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/timing/GameWait.h"

namespace Ads {
namespace {

constexpr double loadSpacing = 3;
constexpr double retryDelay = 30;

} // namespace

void AdscriptV8::InitializeAdNetwork() {
    IAdNetwork::Instance().Initialize({this, [this] {
        // Offline, the whole first round is noted as `Start` and begins in `OnNetworkBack`.
        if (!WaitsForNetwork(Start))
            StartRoutine(LoadAllAds());
    }});
}

// A load without a network can only fail, and its retries would wake a phone at rest for nothing: the loads wait for
// the network instead, and are asked for as soon as it is back.
bool AdscriptV8::WaitsForNetwork(Waiting what) {
    if (InternetConnectionTester::IsInternetConnectionAvailable())
        return false;
    // Connected once for the life of the object: a second connection would run `OnNetworkBack`
    // twice for each return of the network.
    if (!std::exchange(_isWatchingNetwork, true))
        connect(InternetConnectionTester::Events(), &InternetConnectionTester::onInternetAvailable, this,
                &AdscriptV8::OnNetworkBack);
    // Each kind has its own bit, so repeated requests merge. Rewarded (4) and Banner (8) waiting
    // together give 12, and asking for the banner again leaves 12.
    _waiting |= what;
    return true;
}

void AdscriptV8::OnNetworkBack() {
    // Emptied before the loads start, because each of them may find the network gone again and set
    // its bit anew; clearing afterwards would lose that request.
    const unsigned waiting = std::exchange(_waiting, 0);
    if (waiting & Start)
        StartRoutine(LoadAllAds());
    if (waiting & Rewarded)
        LoadRewardedAd();
    if (waiting & Interstitial)
        LoadInterstitialAd();
    if (waiting & Banner)
        LoadBannerAd(bannerAdPosition);
}

// Spreads the loads out: the video is requested after 3 seconds, the interstitial after 6 and the
// banner after 9.
Routine AdscriptV8::LoadAllAds() {
    co_await Seconds(loadSpacing);
    LoadRewardedAd();
    co_await Seconds(loadSpacing);
    LoadInterstitialAd();
    co_await Seconds(loadSpacing);
    LoadBannerAd(bannerAdPosition);
    Log::Info("All Ads initialized.....");
}

QString AdscriptV8::UnitId(const QString& kind) const {
    return (testMode ? "test/" : "pexaro/") + kind;
}

AdRequest AdscriptV8::CreateAdRequest() {
    // A missing validator is treated like an unknown region, so the `npa` extra is left out only
    // on a definite answer that the device is outside.
    const EUValidator* consent = EUValidator::GetInstane();
    return consent && !consent->IsInEu() ? AdRequest() : AdRequest{{{"npa", "1"}}};
}

void AdscriptV8::Load(Slot& slot) {
    // The old ad goes first, so `IsReady` is false from here until the callback stores a new one,
    // also while the load waits for the network.
    slot.ad.reset();
    const bool isVideo = slot.format == AdFormat::Rewarded;
    if (WaitsForNetwork(isVideo ? Rewarded : Interstitial))
        return;
    Log::Info("Loading the " + slot.name + " ad.");
    // The slot is held by reference, which works because both slots are members of this object; a
    // temporary `Slot` must not be passed to `Load`.
    const auto keep = [this, &slot, isVideo](const std::shared_ptr<IFullScreenAd>& ad, const QString& error) {
        if (!ad) {
            Log::Error(slot.name + " ad failed to load an ad with error : " + error);
            // Checked again because the network may have gone during the load. The return of the
            // network then triggers the retry, and no timer is started.
            if (WaitsForNetwork(isVideo ? Rewarded : Interstitial))
                return;
            GameWait::Wait(
                this, "Load " + slot.name, [this, &slot] { Load(slot); }, retryDelay);
            return;
        }
        Log::Info(slot.name + " ad loaded with response : " + ad->ResponseInfo());
        // Stored before the watch methods run, as they read the ad from the slot and not from an
        // argument.
        slot.ad = ad;
        if (isVideo)
            WatchRewardedAd();
        else
            WatchInterstitial();
    };
    IAdNetwork::Instance().Load(slot.format, isVideo ? RewardedID() : InterstitialID(), CreateAdRequest(),
                                {this, keep});
}

// The connections belong to one ad object, so they have to be made again for each ad that is
// loaded.
void AdscriptV8::WatchInterstitial() {
    const IFullScreenAd* ad = _interstitial.ad.get();
    connect(ad, &IFullScreenAd::opened, this, [this] {
        Log::Info("Interstitial ad full screen content opened.");
        emit onInterstitialAdOpened();
    });
    connect(ad, &IFullScreenAd::closed, this, [this] {
        LoadInterstitialAd();
        emit onInterstitialAdClosed();
    });
    connect(ad, &IFullScreenAd::failedToOpen, this, [this] {
        LoadInterstitialAd();
        emit onInterstitialAdFailed();
    });
    emit onInterstitialAdLoaded();
}

void AdscriptV8::WatchRewardedAd() {
    const IFullScreenAd* ad = _rewarded.ad.get();
    connect(ad, &IFullScreenAd::opened, this, &AdscriptV8::onRewardAdOpened);
    connect(ad, &IFullScreenAd::rewardEarned, this, &AdscriptV8::onRewarded);
    connect(ad, &IFullScreenAd::closed, this, [this] {
        Log::Info("Rewarded Ad full screen content closed.");
        LoadRewardedAd();
        emit onRewardClosed();
    });
    connect(ad, &IFullScreenAd::failedToOpen, this, [this](const QString& error) {
        Log::Error("Rewarded ad failed to open full screen content with error : " + error);
        LoadRewardedAd();
        emit onRewardAdFailed();
    });
    emit onRewardAdLoaded(AdNetwork::primary);
}

void AdscriptV8::LoadBannerAd(EBannerAdPosition position) {
    // Remembered before the network check, so that a postponed load comes back with the position
    // asked for last.
    bannerAdPosition = position;
    if (!_bannerView)
        CreateBannerView(position);
    if (WaitsForNetwork(Banner))
        return;
    Log::Info("Loading banner ad.");
    _bannerView->Load(CreateAdRequest());
    // Loading must not put the banner on screen; it appears only through `ShowBannerAd`.
    _bannerView->Hide();
}

void AdscriptV8::CreateBannerView(EBannerAdPosition position) {
    using enum EBannerAdPosition;
    _bannerView.reset();
    // Positions other than these three count as bottom, so the default `Bottom` gives false.
    const bool atTop = position == Top || position == TopLeft || position == TopRight;
    _bannerView = IAdNetwork::Instance().CreateBanner(BannerAdId(), atTop);
}

void AdscriptV8::ShowInterstitialAd() {
    // Sent before the readiness check, so listeners hear of an attempt even when it fails at once.
    emit onInterstitialAdAboutToBeLoaded();
    if (!_interstitial.IsReady()) {
        Log::Error("Interstitial ad is not ready yet.");
        emit onInterstitialAdFailed();
        return;
    }
    Log::Info("Showing interstitial ad.");
    _interstitial.ad->Show();
}

void AdscriptV8::ShowRewardedAd() {
    if (_rewarded.IsReady())
        _rewarded.ad->Show();
}

void AdscriptV8::ShowBannerAd() {
    if (_bannerView)
        _bannerView->Show();
}

// Only hides the banner: the view and what it has loaded stay, and `ShowBannerAd` can bring it
// back without a new load.
void AdscriptV8::UnloadBannerAd() {
    if (_bannerView)
        _bannerView->Hide();
}

} // namespace Ads
