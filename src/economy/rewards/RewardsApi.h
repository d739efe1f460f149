#pragma once

#include "services/records/RewardRecords.h"
#include "platform/net/Http.h"
#include "services/rest/RequestCallbacks.h"

namespace KelvoPlugins::Rewards {

using DailyRewards = std::vector<Models::DailyRewardDto>;

/// The HTTP client of the rewards. A request that cannot be made yet fails inside the call.
class RewardsApi {
public:
    static void FetchAvailableRewards(Callback<Models::RewardResponseDto> onSuccess, ErrorCallback onFailed);
    static void FetchDailyRewardItemsFromServer(Callback<DailyRewards> onSuccess, ErrorCallback onFailed);
    static void ClaimDailyReward(Callback<Models::DailyRewardClaimResponse> onSuccess, ErrorCallback onFailed);
    static void ClaimRewardedAdReward(Callback<Models::RewardAdsViewClaimedResponse> onSuccess, ErrorCallback onFailed);
    /// Answers with whether the claim succeeded, and then with the reply's text.
    static void ClaimFreeCoins(Callback<bool, QString> responseValue);
    /// A success with status 200 or 304; other successes do not count for the free coins.
    static bool ResponseIsValid(const HttpResponse& response);
};

} // namespace KelvoPlugins::Rewards
