#include "economy/rewards/RewardedAdTimer.h"

#include "economy/rewards/RewardedAdReward.h"
#include "foundation/helpers/ConversionFromString.h"
#include "platform/storage/Preferences.h"
#include "services/Service.h"
#include "services/config/AllJsonController.h"

using namespace KelvoPlugins;

namespace Ads {
namespace {

const QString format = "dd/MM/yyyy HH:mm:ss";
const QString KEY_NEXT_AD_TIMER = "nextRewardedAdTime";

} // namespace

RewardedAdTimer::RewardedAdTimer() {
    connect(RewardedAdReward::Events(), &RewardedAdReward::onRewardedAdClaimSuccess, this,
            &RewardedAdTimer::StartPause);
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

QDateTime RewardedAdTimer::GetRewardTime() {
    const QDateTime stored = QDateTime::fromString(Preferences::GetString(KEY_NEXT_AD_TIMER), format);
    return stored.isValid() ? stored : ZeroDate();
}

int RewardedAdTimer::GetRemainingTime() {
    return int(std::clamp<qint64>(Clock::Now().secsTo(GetRewardTime()), 0, INT_MAX));
}

} // namespace Ads
