#pragma once

#include "screens/rewards/TimerUI.h"

namespace Ads {

/// Plays a video and, once it has been watched to the end, claims and shows its coins.
class RewardedAdClaimer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TimerUI* timerUI MEMBER _timerUI)
public:
    Q_INVOKABLE void WatchRewardedAdForCoin();

protected:
    void OnStart() override;

private:
    void HandleWatchComplete();
    void HandleVideoEnded();
    void HandleClaimSuccess();
    void HandleClaimFailure();

    QPointer<TimerUI> _timerUI;
    bool _startedVideo = false;
    bool _isClaiming = false;
};

} // namespace Ads
