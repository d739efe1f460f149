/*
 * Sends the reward requests and sorts each outcome into success, failure or unanswered. The other
 * requests share Exchange, which reads the body into the expected type, while the free coins have
 * their own path because their caller gets a flag and the reply's text. Conditions that can be
 * tested without the network, such as links that are not loaded, are reported through the caller's
 * callback before the call returns.
 */
#include "economy/rewards/RewardsApi.h"

#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/rest/Rest.h"

namespace KelvoPlugins::Rewards {
namespace {

template <class T>
void Exchange(HttpMethod method, const QString& path, const QString& noResponseText, Callback<T> onSuccess,
              ErrorCallback onFailed, Callback<> onStillChecking = {}) {
    if (!Links::IsLinksUpdated())
        return onFailed(DeviceError("Links not updated"));
    Rest::Send(Rest::Request(method, path), [=](const HttpResponse& response) {
        auto reply = response.IsSuccess() ? Json::Read<T>(response.body) : std::nullopt;
        // An error status and an unreadable success both leave the reply empty, and the status
        // tells them apart. A success with a body cut short goes to onStillChecking if one was
        // given, and otherwise fails with a parse error; a refusal from the server fails either
        // way.
        if (reply)
            onSuccess(std::move(*reply));
        else if (onStillChecking && RewardsApi::IsUnanswered(response, false))
            onStillChecking();
        else
            onFailed(response.IsSuccess() ? Rest::ParseError() : Rest::ErrorOf(response, noResponseText));
    });
}

} // namespace

void RewardsApi::FetchAvailableRewards(Callback<Models::RewardResponseDto> onSuccess, ErrorCallback onFailed) {
    // The links are tested first so that, when both links and token are missing, the request goes
    // on to Exchange and the caller hears about the links.
    if (Links::IsLinksUpdated() && !Login::GetAccessToken())
        onFailed(DeviceError("access token not updated"));
    else
        Exchange(HttpMethod::Get, Links::suffix_reward, "Error Getting Rewards", onSuccess, onFailed);
}

void RewardsApi::FetchDailyRewardItemsFromServer(Callback<DailyRewards> onSuccess, ErrorCallback onFailed) {
    Exchange(HttpMethod::Get, Links::suffix_daily_rewards_list, "Error Getting Daily Rewards", onSuccess, onFailed);
}

void RewardsApi::ClaimDailyReward(Callback<Models::DailyRewardClaimResponse> onSuccess, ErrorCallback onFailed,
                                  Callback<> onStillChecking) {
    if (Login::IsAuthenticated())
        Exchange(HttpMethod::Post, Links::suffix_reward_claim_daily, "Error claiming Daily Reward", onSuccess, onFailed,
                 onStillChecking);
    else
        onFailed(DeviceError("player is not authenticated yet"));
}

void RewardsApi::ClaimRewardedAdReward(Callback<Models::RewardAdsViewClaimedResponse> onSuccess, ErrorCallback onFailed,
                                       Callback<> onStillChecking) {
    // No login test is made here: RewardedAdRewardController refuses a claim without an
    // authenticated player before it calls this.
    Exchange(HttpMethod::Post, Links::suffix_claim_ad_rewards, "Error claiming Ad Reward", onSuccess, onFailed,
             onStillChecking);
}

void RewardsApi::ClaimFreeCoins(Callback<bool, QString> responseValue, Callback<> onStillChecking) {
    if (!Login::IsAuthenticated() || !Links::IsLinksUpdated()) {
        responseValue(false, {});
        return;
    }
    Rest::Send(Rest::Request(HttpMethod::Post, Links::claim_free), [=](const HttpResponse& response) {
        const bool claimed = ResponseIsValid(response);
        // Readable needs both an accepted status and a body that parses. When onStillChecking is
        // missing, the status alone decides, so an accepted status with an unreadable body still
        // answers true.
        const bool readable = claimed && Json::Read<Models::FreeRewardClaimResponse>(response.body).has_value();
        if (onStillChecking && IsUnanswered(response, readable))
            onStillChecking();
        else
            responseValue(claimed, claimed ? response.Text() : QString());
    });
}

bool RewardsApi::ResponseIsValid(const HttpResponse& response) {
    return Rest::IsSuccess(response);
}

bool RewardsApi::IsUnanswered(const HttpResponse& response, bool readable) {
    // An error status that did arrive is an answer: neither half holds for it, so the claim goes
    // to the failure path and not to onStillChecking.
    return !response.Received() || (response.IsSuccess() && !readable);
}

} // namespace KelvoPlugins::Rewards
