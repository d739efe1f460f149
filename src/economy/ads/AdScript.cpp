/*
 * Decides whether an ad may show and hands the request to `adScriptV8`, whose signals come back
 * out as this object's own. A full-page ad for a placement must pass the placement's switch, then
 * MayShowAds, then the time cap. Banners follow the location and kind of match last asked for,
 * which a repeating timer checks again. Rewarded videos pass by both the ad-free flag and the cap.
 */
#include "economy/ads/AdScript.h"

#include "economy/ads/AdContext.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/Constant.h"
#include "platform/storage/Preferences.h"
#include "services/profile/Profile.h"

using Ads::AdscriptV8;
using namespace KelvoPlugins;

namespace {

// Limits on what a remote rule may ask for, in seconds.
constexpr float adCapThreshold = 120;
constexpr float bannerAdRefreshThreshold = 30;
constexpr float minimumBannerAdRefreshTime = 60;

// The name under which the timer is started, looked up and cancelled.
const QString bannerRefresh = "RefreshBannerAd";

} // namespace

AdScript* AdScript::GetInstance() {
    // Until OnCreate has set the instance, the scene is searched.
    return Instance ? Instance.data() : FindComponent<AdScript>();
}

void AdScript::OnCreate() {
    // A second copy leaves before it connects to anything, so no event is handled twice.
    if (Instance) {
        Destroy(this);
        return;
    }
    Instance = this;
    connect(Profile::Events(), &Profile::OnPlayerProfileUpdated, this, &AdScript::TakeAdFreeFlag);
    GetAdsRules();
    if (adScriptV8)
        RegisterToAdEvents();
}

void AdScript::OnStart() {
    // The stored flag serves until a profile is there; TakeAdFreeFlag leaves it alone on null.
    isAdFree = Preferences::GetInt(Constant::AD_FREE_KEY) == 1;
    TakeAdFreeFlag(Profile::GetMyProfileData());
}

void AdScript::GetAdsRules() {
    adRule = AdRule::GetAdRule();
    Log::Info("fetched ad rule is : " + adRule->ToString());
    connect(AdRule::Events(), &AdRule::onAdRuleUpdated, this, &AdScript::OnAdruleUpdated);
}

void AdScript::RegisterToAdEvents() {
    connect(adScriptV8, &AdscriptV8::onInterstitialAdAboutToBeLoaded, this, &AdScript::onAdAboutToBeLoaded);
    connect(adScriptV8, &AdscriptV8::onInterstitialAdOpened, this, &AdScript::onInterstitialAdOpened);
    connect(adScriptV8, &AdscriptV8::onInterstitialAdFailed, this, &AdScript::onInterstitialAdFailed);
    connect(adScriptV8, &AdscriptV8::onInterstitialAdClosed, this, &AdScript::onInterstialAdClosed);
    connect(adScriptV8, &AdscriptV8::onRewardAdLoaded, this, &AdScript::onRewardedAdLoaded);
    connect(adScriptV8, &AdscriptV8::onRewardAdOpened, this, &AdScript::onRewardAdOpened);
    connect(adScriptV8, &AdscriptV8::onRewarded, this, &AdScript::onRewardAdComplete);
    connect(adScriptV8, &AdscriptV8::onRewardAdFailed, this, &AdScript::onRewardAdFailed);
    connect(adScriptV8, &AdscriptV8::onRewardClosed, this, &AdScript::onRewardClosed);
}

void AdScript::OnAdruleUpdated(const AdRulePtr& rule) {
    adRule = rule;
    // The cap has an upper limit and the refresh time a lower one: a cap of 300 becomes 120, while
    // 60 stays.
    adRule->adCapping = std::min(adRule->adCapping, adCapThreshold);
    adRule->bannerRefreshTime = std::max(adRule->bannerRefreshTime, bannerAdRefreshThreshold);
    // The wait starts afresh from now, with the new rule's length.
    ResetAdCapTime();
}

void AdScript::TakeAdFreeFlag(const ProfilePtr& profile) {
    if (!profile)
        return;
    isAdFree = profile->adfree;
    Preferences::SetInt(Constant::AD_FREE_KEY, isAdFree ? 1 : 0);
    // Taken down here because CheckAndShowBannerAd returns early for an ad-free player and would
    // leave the banner up.
    if (isAdFree)
        UnLoadBannerAd();
}

// An ad-free player still gets the network, for the videos that pay coins; the flag holds back the other ads.
void AdScript::InitializeAds() {
    // The exchange comes last, so a call turned away by the first two conditions does not use up
    // the single start.
    if (!showAds || !adScriptV8 || std::exchange(_isAdOnceLoaded, true))
        return;
    adScriptV8->InitializeAdNetwork();
    // Makes the first full-page ad wait out the cap as well.
    ResetAdCapTime();
}

const AdScript::CustomAdRule& AdScript::RuleFor(EAdLoadType type) const {
    if (type == EAdLoadType::Offline)
        return adRule->offline;
    return type == EAdLoadType::Online ? adRule->online : adRule->friends;
}

void AdScript::ShowInterstitialAd_StartGame(EAdLoadType type) {
    ShowPlacement(RuleFor(type).start);
}

void AdScript::ShowInterstitialAd_RestartGame(EAdLoadType type) {
    ShowPlacement(RuleFor(type).restart);
}

void AdScript::ShowInterstitialAd_ExitGameConfirmation(EAdLoadType type) {
    ShowPlacement(RuleFor(type).exitConfirmation);
}

void AdScript::ShowPlacement(const AdInfo& placement) {
    if (placement.show)
        ShowFullPageAdOfNetwork(placement.adNetwork);
}

void AdScript::ShowFullPageAdOfNetwork(const QString& adNetwork) {
    if (!MayShowAds() || !ShowAdsBasedOnCap())
        return;
    ResetAdCapTime();
    if (adNetwork == "is")
        ShowSecondaryNetworkInterstitial();
    else
        ShowNetworkInterstitial();
}

void AdScript::ShowNetworkInterstitial() {
    if (MayShowAds())
        adScriptV8->ShowInterstitialAd();
}

void AdScript::ShowSecondaryNetworkInterstitial() {
    Log::Info("Show Interstial ad");
    ShowNetworkInterstitial();
}

bool AdScript::ShowAdsBasedOnCap() const {
    return Clock::RealTime() > _currentAdCapTime;
}

void AdScript::ResetAdCapTime() {
    // With a cap of 120 set at second 1000, the next ad may show only after second 1120.
    _currentAdCapTime = Clock::RealTime() + adRule->adCapping;
}

// An ad-free player may still choose to watch a video for coins.
void AdScript::ShowRewardedAd() {
    if (showAds)
        ShowNetworkRewarded();
}

void AdScript::ShowNetworkRewarded() {
    if (showAds && adScriptV8)
        adScriptV8->ShowRewardedAd();
}

void AdScript::CheckAndShowBannerAd(BannerAdsLocation location, EAdLoadType type) {
    // Stored before the check, so that a later refresh repeats this request even if it is refused
    // now.
    _bannerLocation = location;
    _bannerLoadType = type;
    if (!MayShowAds())
        return;
    // The timer's own calls come through here too; leaving a running timer alone keeps its rhythm.
    if (!IsInvoking(bannerRefresh))
        StartBannerAdRefreshing();
    if (IsBannerWanted())
        adScriptV8->ShowBannerAd();
    else
        UnLoadBannerAd();
}

bool AdScript::IsBannerWanted() const {
    // A pending welcome reward outranks the rule, and the caller then unloads any banner.
    if (Ads::AdContext::Current().isWelcomeRewardPending())
        return false;
    return _bannerLocation == BannerAdsLocation::MainMenu ? adRule->main_menu.bannerAdMainMenu.show
                                                          : RuleFor(_bannerLoadType).inGameBanner.show;
}

void AdScript::StartBannerAdRefreshing() {
    // A rule of 45 seconds gives 60, one of 90 stays. The period is fixed here, so a running timer
    // keeps it when the rule changes.
    const float period = std::max(adRule->bannerRefreshTime, minimumBannerAdRefreshTime);
    CancelInvoke(bannerRefresh);
    InvokeRepeating(
        bannerRefresh, [this] { RefreshBannerAd(); }, period, period);
}

void AdScript::RefreshBannerAd() {
    Log::Info("trying to refresh");
    // While banners are not allowed the timer keeps running and skips its turns, so refreshing
    // resumes by itself.
    if (AllowedBannerAd)
        CheckAndShowBannerAd(_bannerLocation, _bannerLoadType);
}

void AdScript::UnLoadBannerAd() {
    // TakeAdFreeFlag can come here with no `adScriptV8` set.
    if (adScriptV8)
        adScriptV8->UnloadBannerAd();
}
