#include "economy/rewards/RewardController.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "foundation/helpers/ConversionFromString.h"
#include "services/Service.h"
#include "services/login/Login.h"

namespace KelvoPlugins::Rewards {

RewardController::RewardController() {
    const Login* login = Login::Events();
    connect(login, &Login::onAuthenticated, this, [this] { FetchRewards(); });
    connect(login, &Login::onAccountSwitched, this, &RewardController::ForgetAccount);
    connect(login, &Login::onLogout, this, [this](LogoutType type) {
        if (type == LogoutType::reloginNotAllowed)
            ForgetAccount();
    });
    if (Login::IsAuthenticated()) {
        Log::Info("Authenticated!!! So fetching rewards.");
        FetchRewards();
    }
}

RewardController* RewardController::Instance() {
    return &Service<RewardController>();
}

void RewardController::FetchRewards(Callback<Models::RewardResponseDto> onSuccess, ErrorCallback onFailure) {
    const auto keep = [this, onSuccess](const Models::RewardResponseDto& state) {
        _fetchedReward = state;
        emit onRewardsFetched(state);
        onSuccess(state);
    };
    RewardsApi::FetchAvailableRewards({Account(), keep}, onFailure);
}

void RewardController::ClaimFreeCoins(Callback<bool> onDone) {
    const auto keep = [this, onDone](bool claimed, const QString& text) {
        const auto reply = claimed ? Json::Read<Models::FreeRewardClaimResponse>(text) : std::nullopt;
        if (reply && _fetchedReward)
            _fetchedReward->free = reply->data;
        onDone(reply.has_value());
    };
    RewardsApi::ClaimFreeCoins({Account(), keep});
}

void RewardController::ForgetAccount() {
    _account = std::make_unique<QObject>();
    _fetchedReward.reset();
    emit onRewardsCleared();
}

double RewardController::SecondsUntil(const QString& next) {
    return double(Clock::Now().msecsTo(ConversionFromString::ToDate(next))) / 1000;
}

} // namespace KelvoPlugins::Rewards
