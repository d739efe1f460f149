#pragma once

#include "services/records/RewardRecords.h"
#include "platform/net/Http.h"
#include "services/rest/RequestCallbacks.h"

namespace KelvoPlugins::Rewards {

using DailyRewards = std::vector<Models::DailyRewardDto>;

/// The HTTP client of the rewards. A request that cannot be made yet fails inside the call.
///
/// A claim that was sent and got no whole answer (no reply in time, a dropped connection, a reply cut short) may have
/// been carried out all the same: it goes to `onStillChecking` when one is given, and to the failure otherwise.
class RewardsApi {
public:
    static void FetchAvailableRewards(Callback<Models::RewardResponseDto> onSuccess, ErrorCallback onFailed);
    static void FetchDailyRewardItemsFromServer(Callback<DailyRewards> onSuccess, ErrorCallback onFailed);
    static void ClaimDailyReward(Callback<Models::DailyRewardClaimResponse> onSuccess, ErrorCallback onFailed,
                                 Callback<> onStillChecking = {});
    static void ClaimRewardedAdReward(Callback<Models::RewardAdsViewClaimedResponse> onSuccess, ErrorCallback onFailed,
                                      Callback<> onStillChecking = {});
    /// Answers with whether the claim succeeded, and then with the reply's text.
    static void ClaimFreeCoins(Callback<bool, QString> responseValue, Callback<> onStillChecking = {});
    /// A success with status 200 or 304; other successes do not count for the free coins.
    static bool ResponseIsValid(const HttpResponse& response);
    /// No whole answer came: the reply was missing, or was a success that cannot be read.
    static bool IsUnanswered(const HttpResponse& response, bool readable);
};

} // namespace KelvoPlugins::Rewards
