#pragma once

#include "screens/rewards/TimerUI.h"

namespace Ads {

/// Plays a video and, once it has been watched to the end, claims and shows its coins.
class RewardedAdClaimer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TimerUI* timerUI MEMBER _timerUI)
    /// The coins of a watched video are being claimed.
    Q_PROPERTY(bool claiming READ IsClaiming NOTIFY claimingChanged)
public:
    Q_INVOKABLE void WatchRewardedAdForCoin();
    bool IsClaiming() const { return _isClaiming; }

signals:
    void claimingChanged();

protected:
    void OnStart() override;

private:
    void PlayVideo();
    void HandleVideoLoaded();
    void HandleWatchComplete();
    void HandleVideoEnded();
    void HandleClaimSuccess();
    void HandleClaimFailure();
    /// The old value.
    bool SetClaiming(bool claiming);

    QPointer<TimerUI> _timerUI;
    bool _startedVideo = false;
    /// The player asked before the first video had loaded; it plays when it arrives, while the loading panel waits.
    bool _awaitingVideo = false;
    bool _isClaiming = false;
};

} // namespace Ads
