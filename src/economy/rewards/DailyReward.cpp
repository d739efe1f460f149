#include "economy/rewards/DailyReward.h"

#include "economy/rewards/RewardController.h"
#include "engine/core/Log.h"
#include "services/Service.h"

namespace KelvoPlugins {

using namespace Rewards;

DailyReward* DailyReward::Events() {
    return &Service<DailyReward>();
}

void DailyReward::Initialize() {
    DailyReward* self = Events();
    connect(RewardController::Instance(), &RewardController::onRewardsFetched, self, &DailyReward::FetchDays);
    connect(RewardController::Instance(), &RewardController::onRewardsCleared, self, [self] { self->TakeDays({}); });
}

void DailyReward::FetchDays() {
    Log::Info("Rewards response got so. checking for daily rewards list.");
    RewardsApi::FetchDailyRewardItemsFromServer(
        {RewardController::Instance()->Account(), [this](const DailyRewards& days) { TakeDays(days); }}, {});
}

void DailyReward::TakeDays(const DailyRewards& days) {
    const int streak = GetDailyRewardCollectionStreak();
    const bool isDue = IsDailyRewardAvailable();
    const bool isListed = streak >= 1 && streak <= std::ssize(days);
    if (isDue && !isListed)
        Log::Info("item can be collected but item not found");

    _dailyRewards = days;
    const Models::DailyRewardDto* itemToCollect = isDue && isListed ? &_dailyRewards[streak - 1] : nullptr;
    for (Models::DailyRewardDto& day : _dailyRewards) {
        if (&day != itemToCollect)
            day.reward_claimed = day.day < streak;
    }
    emit onDailyRewardsFetched(_dailyRewards);
    if (itemToCollect)
        emit onDailyRewardsAvailable(days[streak - 1]);
    else
        emit onDailyRewardNotAvailable();
}

void DailyReward::ClaimReward(Callback<Models::DailyRewardClaimResponse> onSuccess, ErrorCallback onFailed) {
    RewardController* rewards = RewardController::Instance();
    const auto keep = [rewards, onSuccess](const Models::DailyRewardClaimResponse& reply) {
        if (Models::RewardResponseDto* state = rewards->GetAvailableRewards())
            state->daily = reply.data;
        rewards->FetchRewards();
        emit Events()->onDailyRewardClaimed();
        onSuccess(reply);
    };
    RewardsApi::ClaimDailyReward({rewards->Account(), keep}, onFailed);
}

std::optional<Models::DailyRewardClaimStreakDto> DailyReward::GetDailyRewardStreakData() {
    const Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards();
    return state ? std::optional(state->daily) : std::nullopt;
}

bool DailyReward::IsDailyRewardAvailable() {
    const auto daily = GetDailyRewardStreakData();
    return daily && RewardController::SecondsUntil(daily->next) <= 0;
}

int DailyReward::GetDailyRewardCollectionStreak() {
    const auto daily = GetDailyRewardStreakData();
    return daily ? daily->streak : 0;
}

} // namespace KelvoPlugins
