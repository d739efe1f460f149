/*
 * Joins two sources: the reward state in RewardController tells which day is next and from when,
 * and the list fetched here tells what each day holds. Every state that arrives starts a fetch of
 * the list, and TakeDays then marks the collected days and announces whether one is due. A
 * successful claim writes its streak into that shared state and fetches it again, which starts the
 * same round.
 */
#include "economy/rewards/DailyRewardController.h"

#include "economy/rewards/RewardController.h"
#include "engine/core/Log.h"

namespace KelvoPlugins::Rewards::Controllers {

DailyRewardController::DailyRewardController() {
    connect(RewardController::Instance(), &RewardController::onRewardsFetched, this, &DailyRewardController::FetchDays);
    // RewardController has dropped its state before this signal, so TakeDays sees streak 0 and
    // announces an empty list with nothing due.
    connect(RewardController::Instance(), &RewardController::onRewardsCleared, this, [this] {
        SetDaysFailed(false);
        TakeDays({});
    });
}

void DailyRewardController::FetchDays() {
    Log::Info("Rewards response got so. checking for daily rewards list.");
    // Given as context to both callbacks, so that a reply belongs to the account it was asked for.
    const QObject* account = RewardController::Instance()->Account();
    SetDaysFailed(false);
    RewardsApi::FetchDailyRewardItemsFromServer({account, [this](const DailyRewards& days) { TakeDays(days); }},
                                                {account, [this] { SetDaysFailed(true); }});
}

void DailyRewardController::SetDaysFailed(bool failed) {
    if (std::exchange(_daysFailed, failed) != failed)
        emit onDaysFailedChanged();
}

void DailyRewardController::TakeDays(const DailyRewards& days) {
    const int streak = GetDailyRewardCollectionStreak();
    const bool isDue = IsDailyRewardAvailable();
    // The streak counts from 1 and the list from 0: with 7 days, streak 3 picks index 2, while 0
    // and 8 pick nothing, even when a reward is due.
    const bool isListed = streak >= 1 && streak <= std::ssize(days);
    if (isDue && !isListed)
        Log::Info("item can be collected but item not found");

    _dailyRewards = days;
    // Points into the member list, so it is taken after the assignment, which may replace the
    // storage.
    const Models::DailyRewardDto* itemToCollect = isDue && isListed ? &_dailyRewards[streak - 1] : nullptr;
    for (Models::DailyRewardDto& day : _dailyRewards) {
        // The day that is due keeps the flag the server sent. For the others the streak decides:
        // at streak 3, days 1 and 2 become claimed and day 4 does not.
        if (&day != itemToCollect)
            day.reward_claimed = day.day < streak;
    }
    emit onDailyRewardsFetched(_dailyRewards);
    // The pointer is only tested here and the day is read from the argument, so a listener that
    // caused the member list to be replaced does no harm.
    if (itemToCollect)
        emit onDailyRewardsAvailable(days[streak - 1]);
    else
        emit onDailyRewardNotAvailable();
}

void DailyRewardController::ClaimReward(Callback<Models::DailyRewardClaimResponse> onSuccess, ErrorCallback onFailed,
                                        Callback<> onStillChecking) {
    RewardController* rewards = RewardController::Instance();
    const auto keep = [rewards, onSuccess](const Models::DailyRewardClaimResponse& reply) {
        // Written at once, so the streak and the next time are right before the new fetch answers.
        if (Models::RewardResponseDto* state = rewards->GetAvailableRewards())
            state->daily = reply.data;
        rewards->FetchRewards();
        onSuccess(reply);
    };
    const auto fail = [rewards, onFailed](const RequestError& error) {
        rewards->ReadAgainAfterClaim();
        onFailed(error);
    };
    // Runs when no answer came, so the claim may or may not have been carried out; the state read
    // later decides.
    const auto settle = [rewards, onSuccess, onFailed, onStillChecking] {
        onStillChecking();
        // The opposite of the test in IsDailyRewardAvailable: a next time still ahead means that
        // the day has been collected.
        const auto isPaid = [](const Models::RewardResponseDto& state) {
            return RewardController::SecondsUntil(state.daily.next) > 0;
        };
        const auto tell = [rewards, onSuccess, onFailed](bool paid) {
            const Models::RewardResponseDto* state = rewards->GetAvailableRewards();
            // The state was replaced by the reading that settled the claim, so it already holds
            // the streak after it. The message stays empty, as no reply brought one.
            if (paid && state)
                onSuccess({.message = {}, .data = state->daily});
            else
                onFailed(DeviceError("daily reward was not claimed"));
        };
        rewards->SettleUnansweredClaim(isPaid, {rewards->Account(), tell});
    };
    RewardsApi::ClaimDailyReward({rewards->Account(), keep}, {rewards->Account(), fail}, {rewards->Account(), settle});
}

std::optional<Models::DailyRewardClaimStreakDto> DailyRewardController::GetDailyRewardStreakData() const {
    const Models::RewardResponseDto* state = RewardController::Instance()->GetAvailableRewards();
    return state ? std::optional(state->daily) : std::nullopt;
}

bool DailyRewardController::IsDailyRewardAvailable() const {
    const auto daily = GetDailyRewardStreakData();
    // Due from the very second that is named: 0 counts as available. Without a state nothing is
    // due.
    return daily && RewardController::SecondsUntil(daily->next) <= 0;
}

int DailyRewardController::GetDailyRewardCollectionStreak() const {
    const auto daily = GetDailyRewardStreakData();
    return daily ? daily->streak : 0;
}

} // namespace KelvoPlugins::Rewards::Controllers
