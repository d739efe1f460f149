/*
 * Runs the first step of the EU validator at once and gives the ads functions that look up the
 * onboarding data at each call, so they see its present state.
 */
#include "app/wiring/AdsWiring.h"

#include "board/saves/OnBoardingChecker.h"
#include "economy/ads/AdContext.h"
#include "economy/ads/AdScript.h"
#include "economy/ads/EUValidator.h"
#include "economy/rewards/RewardedAdReward.h"
#include "foundation/Constant.h"
#include "screens/menu/WindowsManager.h"

void WireAds() {
    Ads::EUValidator::InitStepOne();
    Ads::AdContext& context = Ads::AdContext::Current();
    context.isWelcomeRewardPending = [] { return OnBoardingChecker::Instance()->Data().firstTimeRewardAvailable; };
    context.isFirstGamePending = [] { return OnBoardingChecker::Instance()->Data().firstGame; };
    WindowsManager::isRewardedAdRewardAvailable = KelvoPlugins::RewardedAdReward::IsRewardedAdRewardAvailable;

    // Not a single-shot connection: InitializeAds is called at every load of the main menu, and
    // other scenes are ignored.
    QObject::connect(SceneManager::Events(), &SceneManager::sceneLoaded, SceneManager::Events(), [](int index) {
        if (index == Constant::MAIN_MENU_SCENE)
            AdScript::GetInstance()->InitializeAds();
    });
}
