/*
 * Static front to the daily rewards: Initialize creates the one controller and relays its signals,
 * and the other methods pass their calls on to it. Before that the getters answer with empty
 * values, zero or false, and a claim fails through its callback. Only onDailyRewardClaimed is
 * raised here and not in the controller.
 */
#include "economy/rewards/DailyReward.h"

#include "services/Service.h"

namespace KelvoPlugins {

using Rewards::Controllers::DailyRewardController;

DailyReward::DailyReward() = default;
DailyReward::~DailyReward() = default;

DailyReward* DailyReward::Events() {
    return &Service<DailyReward>();
}

void DailyReward::Initialize() {
    DailyReward* self = Events();
    // A second call would otherwise replace the controller and lose the days it holds.
    if (self->_controller)
        return;
    self->_controller = std::make_unique<DailyRewardController>();
    const DailyRewardController* controller = self->_controller.get();
    connect(controller, &DailyRewardController::onDailyRewardsFetched, self, &DailyReward::onDailyRewardsFetched);
    connect(controller, &DailyRewardController::onDailyRewardsAvailable, self, &DailyReward::onDailyRewardsAvailable);
    connect(controller, &DailyRewardController::onDailyRewardNotAvailable, self,
            &DailyReward::onDailyRewardNotAvailable);
    connect(controller, &DailyRewardController::onDaysFailedChanged, self, &DailyReward::onDaysFailedChanged);
}

void DailyReward::ClaimReward(Callback<Models::DailyRewardClaimResponse> onSuccess, ErrorCallback onFailed,
                              Callback<> onStillChecking) {
    DailyRewardController* controller = Events()->_controller.get();
    if (!controller)
        return onFailed(DeviceError("Daily rewards not initialized yet"));
    // The controller calls this both for a direct reply and for a claim that a later reading
    // showed as paid, so the signal covers both. It is sent before the caller's own callback runs.
    const auto claimed = [onSuccess](const Models::DailyRewardClaimResponse& reply) {
        emit Events()->onDailyRewardClaimed();
        onSuccess(reply);
    };
    controller->ClaimReward({Events(), claimed}, onFailed, onStillChecking);
}

bool DailyReward::IsDailyRewardAvailable() {
    const DailyRewardController* controller = Events()->_controller.get();
    return controller && controller->IsDailyRewardAvailable();
}

const Rewards::DailyRewards& DailyReward::GetDailyRewardItems() {
    // The method returns a reference, so the empty list has to outlive the call. The controller's
    // own list changes with the next fetch: copy it to keep it.
    static const Rewards::DailyRewards none;
    const DailyRewardController* controller = Events()->_controller.get();
    return controller ? controller->GetDailyRewardedItems() : none;
}

int DailyReward::GetDailyRewardCollectionStreak() {
    const DailyRewardController* controller = Events()->_controller.get();
    return controller ? controller->GetDailyRewardCollectionStreak() : 0;
}

bool DailyReward::HaveDaysFailed() {
    const DailyRewardController* controller = Events()->_controller.get();
    return controller && controller->HaveDaysFailed();
}

std::optional<Models::DailyRewardClaimStreakDto> DailyReward::GetDailyRewardStreakData() {
    const DailyRewardController* controller = Events()->_controller.get();
    // Empty both without a controller and while no reward state is held.
    return controller ? controller->GetDailyRewardStreakData() : std::nullopt;
}

} // namespace KelvoPlugins
