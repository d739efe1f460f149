#pragma once

#include "services/records/RewardRecords.h"

#include <QDateTime>
#include <QObject>

namespace Ads {

/// The pause between two paid videos. From its first use on, every successful claim starts it, and a reward state
/// from the server that puts the next video later lengthens it to that.
class RewardedAdTimer : public QObject {
    Q_OBJECT
public:
    RewardedAdTimer();
    static RewardedAdTimer* Events();

    /// When the pause ends; the earliest date if there has been none.
    static QDateTime GetRewardTime();
    /// Whole seconds, never below 0.
    static int GetRemainingTime();
    static bool IsRewardAvailable() { return GetRemainingTime() <= 0; }

signals:
    void onRewardedAdTimerChanged(int seconds);

private:
    void StartPause();
    void FollowServer(const KelvoPlugins::Models::RewardResponseDto& state);
};

} // namespace Ads
