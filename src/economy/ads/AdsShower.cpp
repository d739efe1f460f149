/*
 * Turns scene and quit requests into requests for interstitials, makes a banner decision after a
 * scene has loaded, and freezes an offline match while an ad covers it. Scene signals are
 * connected on creation but ad signals only on start, so a scene signal can arrive while
 * `_adScript` is still null; the methods that use the pointer check it first. An opening ad stores
 * the time scale, and a closing one hands it back.
 */
#include "economy/ads/AdsShower.h"

#include "economy/ads/AdContext.h"
#include "foundation/Constant.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/scenes/SceneLoader.h"

namespace Ads {

void AdsShower::OnCreate() {
    SingletonBehaviour::OnCreate();
    // The base call can leave this object destroyed, and a destroyed one must not subscribe to the
    // scene requests.
    if (IsDestroyed())
        return;
    connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &AdsShower::ShowBannerAds);
    const SceneLoader* loader = SceneLoader::Instance();
    connect(loader, &SceneLoader::onSceneLoadRequested, this, &AdsShower::HandleSceneLoadRequested);
    connect(loader, &SceneLoader::onGameQuitRequested, this, &AdsShower::ShowAdForGameExit);
}

void AdsShower::OnStart() {
    _adScript = AdScript::GetInstance();
    if (!_adScript)
        return;
    connect(_adScript, &AdScript::onAdAboutToBeLoaded, this, [this] { SetActive(adTransitionPanel, true); });
    // Either signal can end a request, so both hide the panel; with only one of them connected it
    // could stay up over the game.
    for (const auto end : {&AdScript::onInterstialAdClosed, &AdScript::onInterstitialAdFailed})
        connect(_adScript, end, this, [this] { SetActive(adTransitionPanel, false); });

    for (const auto opened : {&AdScript::onInterstitialAdOpened, &AdScript::onRewardAdOpened})
        connect(_adScript, opened, this, &AdsShower::HoldOfflineMatch);
    for (const auto closed : {&AdScript::onInterstialAdClosed, &AdScript::onRewardClosed})
        connect(_adScript, closed, this, &AdsShower::ReleaseOfflineMatch);
}

// An online match whose room privacy is unknown counts as `Offline`, just like a match that is not
// online. Only a known answer gives `Friends` (private) or `Online` (not private).
EAdLoadType AdsShower::GetCurrentAdLoadType() {
    const auto isPrivate = CurrentGame::IsThisOnlineMode() ? AdContext::Current().isRoomPrivate() : std::nullopt;
    if (!isPrivate)
        return EAdLoadType::Offline;
    return *isPrivate ? EAdLoadType::Friends : EAdLoadType::Online;
}

void AdsShower::HandleSceneLoadRequested(int index) {
    // Both tests are needed: the first leaves out a request for the menu itself, the second a
    // request made while a match is already on screen.
    if (index > Constant::MAIN_MENU_SCENE && CurrentGame::IsThisMainMenu())
        ShowAdBeforeStartingGame();
}

void AdsShower::ShowAdBeforeStartingGame() {
    Log::Info("Trying to show ad when trying to start game");
    if (_adScript)
        _adScript->ShowInterstitialAd_StartGame(GetCurrentAdLoadType());
}

void AdsShower::ShowAdForRestart() {
    Log::Info("Trying to show ad when trying to restart game");
    if (_adScript)
        _adScript->ShowInterstitialAd_RestartGame(GetCurrentAdLoadType());
}

void AdsShower::ShowAdForGameExit() {
    Log::Info("show interstial ad when quitting game");
    if (_adScript)
        _adScript->ShowInterstitialAd_ExitGameConfirmation(GetCurrentAdLoadType());
}

void AdsShower::ShowBannerAds() {
    if (!_adScript)
        return;
    const auto decide = [this](AdScript::BannerAdsLocation location, bool refreshed) {
        _adScript->AllowedBannerAd = refreshed;
        _adScript->CheckAndShowBannerAd(location, GetCurrentAdLoadType());
    };
    if (CurrentGame::IsThisMainMenu()) {
        Log::Info("show banner ad in Main Menu");
        decide(AdScript::BannerAdsLocation::MainMenu, false);
    } else if (CurrentGame::IsThisGameScene()) {
        Log::Info("show banner ad in game scene");
        decide(AdScript::BannerAdsLocation::GameScene, true);
    }
    // Runs after either branch, so while the first game is pending `AllowedBannerAd` ends as
    // false, even in a game scene where the branch has just set it to true.
    if (AdContext::Current().isFirstGamePending())
        decide(AdScript::BannerAdsLocation::GameScene, false);
}

// A phone suspends the app behind an ad; a desktop does not. An online match cannot wait in either case.
void AdsShower::HoldOfflineMatch() {
    // The ad for a starting match is requested while the menu is still the current scene, so a
    // load under way has to count as well.
    const bool inOrNearMatch = CurrentGame::IsThisGameScene() || SceneLoader::IsLoading();
    if (!inOrNearMatch || CurrentGame::IsThisOnlineMode())
        return;
    _timeScaleBeforeAd = Clock::TimeScale();
    Clock::SetTimeScale(0);
}

void AdsShower::ReleaseOfflineMatch() {
    // Taking the value out makes a further close harmless, and a close without a hold, as in an
    // online match, leaves the clock alone. A match at scale 1 goes to 0 and back to 1.
    if (const auto scale = std::exchange(_timeScaleBeforeAd, std::nullopt))
        Clock::SetTimeScale(*scale);
}

} // namespace Ads
