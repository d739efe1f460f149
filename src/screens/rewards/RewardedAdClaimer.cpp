/*
 * Carries a tap through the availability check, a short wait, the video and the claim to the
 * reward popup. Signals from the ad script and from the claim drive the steps after the tap, and
 * three flags decide whether a signal belongs to this object's own request. `_startedVideo` lets a
 * completed video be claimed, `_awaitingVideo` lets a late load start the video, and `_isClaiming`
 * blocks new taps until the claim succeeds, fails or the rewards are cleared.
 */
#include "screens/rewards/RewardedAdClaimer.h"

#include "economy/ads/AdScript.h"
#include "economy/currency/Currency.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardedAdReward.h"
#include "economy/rewards/RewardedAdTimer.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/PopupEvents.h"
#include "foundation/timing/GameWait.h"
#include "screens/menu/WindowsManager.h"
#include "screens/rewards/RewardHandler.h"

using namespace KelvoPlugins;

namespace Ads {
namespace {

// Starting and cancelling the wait must use the same name.
const QString giveUpOnVideo = "GiveUpOnVideo";
/// What is left of the loading panel's wait once the video is asked for.
constexpr double videoWaitLimit = 4;

void HideLoadingPanel() {
    WindowsManager::instance()->DisableLoadingPanel(false, {});
}

} // namespace

void RewardedAdClaimer::OnStart() {
    if (const AdScript* ads = AdScript::GetInstance()) {
        connect(ads, &AdScript::onRewardAdOpened, this, HideLoadingPanel);
        connect(ads, &AdScript::onRewardedAdLoaded, this, &RewardedAdClaimer::HandleVideoLoaded);
        connect(ads, &AdScript::onRewardAdComplete, this, &RewardedAdClaimer::HandleWatchComplete);
        connect(ads, &AdScript::onRewardClosed, this, &RewardedAdClaimer::HandleVideoEnded);
    }
    const RewardedAdReward* reward = RewardedAdReward::Events();
    connect(reward, &RewardedAdReward::onRewardedAdClaimSuccess, this, &RewardedAdClaimer::HandleClaimSuccess);
    connect(reward, &RewardedAdReward::onRewardedAdClaimFailed, this, &RewardedAdClaimer::HandleClaimFailure);
    // The button keeps waiting, so that the same video is not watched again before the server has shown its coins.
    connect(reward, &RewardedAdReward::onRewardedAdClaimUnanswered, this, [this] {
        if (_isClaiming)
            DialougeManager::ShowToastDialog("Still checking with the server");
    });
    connect(Rewards::RewardController::Instance(), &Rewards::RewardController::onRewardsCleared, this,
            [this] { SetClaiming(false); });
    // Later changes arrive by signal; a countdown that was already running at the start is picked
    // up by the check below.
    connect(RewardedAdTimer::Events(), &RewardedAdTimer::onRewardedAdTimerChanged, _timerUI, &TimerUI::SetTimer);
    if (!RewardedAdTimer::IsRewardAvailable())
        _timerUI->SetTimer(RewardedAdTimer::GetRemainingTime());
}

void RewardedAdClaimer::WatchRewardedAdForCoin() {
    if (_isClaiming)
        return;
    if (!RewardedAdReward::IsRewardedAdRewardAvailable() || _timerUI->IsRunning()) {
        DialougeManager::ShowToastDialog("No ads available");
        return;
    }
    WindowsManager::instance()->ShowRewardedVideo();
    GameWait::Wait(this, "ShowRewardedAd", [this] { PlayVideo(); }, 1);
}

void RewardedAdClaimer::PlayVideo() {
    // Set before the video is shown or waited for, since a completion that finds it unset claims
    // nothing.
    _startedVideo = true;
    AdScript* ads = AdScript::GetInstance();
    if (!ads)
        return;
    if (ads->IsRewardedAdReady()) {
        ads->ShowRewardedAd();
        return;
    }
    // Shortly after the start no video has loaded yet: wait for it rather than let the panel time out.
    _awaitingVideo = true;
    // Once this runs out, a video that loads later no longer starts by itself.
    GameWait::Wait(this, giveUpOnVideo, [this] { _awaitingVideo = false; }, videoWaitLimit);
}

void RewardedAdClaimer::HandleVideoLoaded() {
    // Loads that nobody waits for are ignored, and clearing the flag here lets one request start
    // only one video.
    if (!std::exchange(_awaitingVideo, false))
        return;
    GameWait::CancleWait(this, giveUpOnVideo);
    if (AdScript* ads = AdScript::GetInstance())
        ads->ShowRewardedAd();
}

void RewardedAdClaimer::HandleWatchComplete() {
    // Uses the flag up, so a repeated completion does not claim twice. The completion has to come
    // before the close, which clears the flag too.
    if (!std::exchange(_startedVideo, false))
        return;
    // Comes before the claim, because the success and failure handlers ignore an answer that finds
    // no claim pending.
    SetClaiming(true);
    RewardedAdReward::ClaimReward();
}

void RewardedAdClaimer::HandleVideoEnded() {
    _startedVideo = false;
    HideLoadingPanel();
}

void RewardedAdClaimer::HandleClaimSuccess() {
    // Shows the popup only if a claim was pending here, so a second success signal adds no second
    // reward.
    if (!SetClaiming(false))
        return;
    RewardHandler::Instance()->GenerateReward(
        CurrencyConstants::COINS_KEY, RewardedAdReward::GetRewardInfo().adRewardAmount,
        LocalCredit::ForPaymentJustMade(), {PopupEvents::Events(), &PopupEvents::OnAdRewardCollected});
}

void RewardedAdClaimer::HandleClaimFailure() {
    if (SetClaiming(false))
        DialougeManager::ShowToastDialog("Something went wrong");
}

bool RewardedAdClaimer::SetClaiming(bool claiming) {
    // Swapping gives callers the old state and the change in one step; setting the same value
    // again emits nothing.
    const bool was = std::exchange(_isClaiming, claiming);
    if (was != claiming)
        emit claimingChanged();
    return was;
}

} // namespace Ads
