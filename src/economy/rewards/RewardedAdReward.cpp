/*
 * Gives the rest of the program one static entry point to the coins paid for a watched video,
 * passing each question and claim on to a controller that Init creates. The controller's signals
 * are relayed as signals of the shared object, so a listener can connect before Init has run.
 * Until then the questions answer false or a default amount, and a claim reports failure.
 */
#include "economy/rewards/RewardedAdReward.h"

#include "services/Service.h"

namespace KelvoPlugins {

using Rewards::RewardedAds::RewardedAdRewardController;

RewardedAdReward::RewardedAdReward() = default;
RewardedAdReward::~RewardedAdReward() = default;

RewardedAdReward* RewardedAdReward::Events() {
    return &Service<RewardedAdReward>();
}

void RewardedAdReward::Init() {
    RewardedAdReward* self = Events();
    // A second call keeps the existing controller, so the relays below are connected once and a
    // listener is not told twice.
    if (self->_controller)
        return;
    self->_controller = std::make_unique<RewardedAdRewardController>();
    const RewardedAdRewardController* controller = self->_controller.get();
    connect(controller, &RewardedAdRewardController::onRewardedAdRewardAvailable, self,
            &RewardedAdReward::onRewardedAdRewardAvailable);
    connect(controller, &RewardedAdRewardController::onRewardedAdRewardNotAvailable, self,
            &RewardedAdReward::onRewardedAdRewardNotAvailable);
    connect(controller, &RewardedAdRewardController::OnAdWatchLimitReached, self,
            &RewardedAdReward::OnAdWatchLimitReached);
}

bool RewardedAdReward::IsRewardedAdRewardAvailable() {
    RewardedAdRewardController* controller = Events()->_controller.get();
    return controller && controller->IsRewardedAdAvailable();
}

bool RewardedAdReward::IsRewardedAdViewUnderLimit() {
    RewardedAdRewardController* controller = Events()->_controller.get();
    return controller && controller->IsRewardedAdViewUnderLimit();
}

Models::RewardedAdRewardAmount RewardedAdReward::GetRewardInfo() {
    const RewardedAdRewardController* controller = Events()->_controller.get();
    return controller ? controller->GetRewardedAmount() : Models::RewardedAdRewardAmount();
}

void RewardedAdReward::ClaimReward() {
    RewardedAdReward* self = Events();
    const ErrorCallback fail{self, &RewardedAdReward::onRewardedAdClaimFailed};
    if (!self->_controller)
        return fail(DeviceError("rewarded ad not available"));
    // The reply's content is not passed on. Where a reward state is held, its ad part is already
    // up to date when this signal goes out, so listeners can read it from there.
    const auto claimed = [self](const Models::RewardAdsViewClaimedResponse&) { emit self->onRewardedAdClaimSuccess(); };
    self->_controller->ClaimReward({self, claimed}, fail, {self, &RewardedAdReward::onRewardedAdClaimUnanswered});
}

} // namespace KelvoPlugins
