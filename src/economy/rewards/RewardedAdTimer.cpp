/*
 * Keeps the moment when the next paid video is due as text in the preferences, so the pause
 * outlasts a restart. A successful claim sets it from the configured length, and a fetched reward
 * state can only move it later. Both store the date first and then emit the remaining seconds,
 * which are worked out from the stored date at each question.
 */
#include "economy/rewards/RewardedAdTimer.h"

#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardedAdReward.h"
#include "foundation/helpers/ConversionFromString.h"
#include "platform/storage/Preferences.h"
#include "services/Service.h"
#include "services/config/AllJsonController.h"

#include <cmath>

using namespace KelvoPlugins;

namespace Ads {
namespace {

// Writing and reading share this pattern. Text stored under another one would not parse, and
// GetRewardTime would treat it as no pause.
const QString format = "dd/MM/yyyy HH:mm:ss";
const QString KEY_NEXT_AD_TIMER = "nextRewardedAdTime";

} // namespace

RewardedAdTimer::RewardedAdTimer() {
    connect(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdClaimSuccess, this,
            &RewardedAdTimer::StartPause);
    const Rewards::RewardController* rewards = Rewards::RewardController::Instance();
    connect(rewards, &Rewards::RewardController::onRewardsFetched, this, &RewardedAdTimer::FollowServer);
    // A state may have arrived before the connection above was made, so the one already held is
    // applied at once.
    if (const Models::RewardResponseDto* state = Rewards::RewardController::Instance()->GetAvailableRewards())
        FollowServer(*state);
}

RewardedAdTimer* RewardedAdTimer::Events() {
    return &Service<RewardedAdTimer>();
}

void RewardedAdTimer::StartPause() {
    const auto document = AllJsonController::GetFetchedAllJson();
    if (!document)
        return;
    Preferences::SetString(KEY_NEXT_AD_TIMER,
                           Clock::Now().addSecs(document->constants.ad_reward_time).toString(format));
    Preferences::Save();
    emit onRewardedAdTimerChanged(GetRemainingTime());
}

void RewardedAdTimer::FollowServer(const Models::RewardResponseDto& state) {
    // A claim whose reply was lost, or one sent just before the app was closed, started the server's pause too.
    const double wait = std::ceil(Rewards::RewardController::SecondsUntil(state.ad.next));
    // With 40 seconds left, a server wait of 25.2 becomes 26 and changes nothing, while 50.3
    // becomes 51 and replaces the stored date. An empty time gives no wait above 0 and ends here
    // too.
    if (wait <= GetRemainingTime())
        return;
    Preferences::SetString(KEY_NEXT_AD_TIMER, Clock::Now().addSecs(qint64(wait)).toString(format));
    Preferences::Save();
    emit onRewardedAdTimerChanged(GetRemainingTime());
}

QDateTime RewardedAdTimer::GetRewardTime() {
    const QDateTime stored = QDateTime::fromString(Preferences::GetString(KEY_NEXT_AD_TIMER), format);
    return stored.isValid() ? stored : ZeroDate();
}

int RewardedAdTimer::GetRemainingTime() {
    // The clamp works on 64 bits before the cast, so a very distant date gives INT_MAX instead of
    // wrapping round.
    return int(std::clamp<qint64>(Clock::Now().secsTo(GetRewardTime()), 0, INT_MAX));
}

} // namespace Ads
