#include "economy/rewards/RewardsApi.h"

#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::Rewards {
namespace {

template <class T>
void Exchange(HttpMethod method, const QString& path, const QString& noResponseText, Callback<T> onSuccess,
              ErrorCallback onFailed) {
    if (Links::IsLinksUpdated())
        Rest::Fetch<T>(Rest::Request(method, path), noResponseText, onSuccess, onFailed);
    else
        onFailed(DeviceError("Links not updated"));
}

} // namespace

void RewardsApi::FetchAvailableRewards(Callback<Models::RewardResponseDto> onSuccess, ErrorCallback onFailed) {
    if (Links::IsLinksUpdated() && !Login::GetAccessToken())
        onFailed(DeviceError("access token not updated"));
    else
        Exchange(HttpMethod::Get, Links::suffix_reward, "Error Getting Rewards", onSuccess, onFailed);
}

void RewardsApi::FetchDailyRewardItemsFromServer(Callback<DailyRewards> onSuccess, ErrorCallback onFailed) {
    Exchange(HttpMethod::Get, Links::suffix_daily_rewards_list, "Error Getting Daily Rewards", onSuccess, onFailed);
}

void RewardsApi::ClaimDailyReward(Callback<Models::DailyRewardClaimResponse> onSuccess, ErrorCallback onFailed) {
    if (Login::IsAuthenticated())
        Exchange(HttpMethod::Post, Links::suffix_reward_claim_daily, "Error claiming Daily Reward", onSuccess,
                 onFailed);
    else
        onFailed(DeviceError("player is not authenticated yet"));
}

void RewardsApi::ClaimRewardedAdReward(Callback<Models::RewardAdsViewClaimedResponse> onSuccess,
                                       ErrorCallback onFailed) {
    Exchange(HttpMethod::Post, Links::suffix_claim_ad_rewards, "Error claiming Ad Reward", onSuccess, onFailed);
}

void RewardsApi::ClaimFreeCoins(Callback<bool, QString> responseValue) {
    if (!Login::IsAuthenticated() || !Links::IsLinksUpdated()) {
        responseValue(false, {});
        return;
    }
    Rest::Send(Rest::Request(HttpMethod::Post, Links::claim_free), [responseValue](const HttpResponse& response) {
        const bool claimed = ResponseIsValid(response);
        responseValue(claimed, claimed ? response.Text() : QString());
    });
}

bool RewardsApi::ResponseIsValid(const HttpResponse& response) {
    return Rest::IsSuccess(response);
}

} // namespace KelvoPlugins::Rewards
