#pragma once

#include "engine/scene/SceneComponent.h"

/// Counts down to the next free coins and lets the player claim them.
class FreeCoinsUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// 0 until the configuration document has arrived.
    Q_PROPERTY(int amount READ Amount NOTIFY changed)
    /// The countdown; empty while there is none.
    Q_PROPERTY(QString timerText MEMBER timerText NOTIFY changed)
    Q_PROPERTY(bool rewardAvailable READ IsRewardAvailable NOTIFY changed)
    /// The server has told when the next free coins come; until then the card offers to ask again.
    Q_PROPERTY(bool known READ IsKnown NOTIFY changed)
    /// A claim, or the first fetch of the reward state, is under way.
    Q_PROPERTY(bool busy READ IsBusy NOTIFY changed)
    /// The countdown's text is kept up to date only while it is shown; hidden, it just waits for the end.
    Q_PROPERTY(bool shown READ IsShown WRITE SetShown)
public:
    /// While the reward state is unknown, asks for it again.
    Q_INVOKABLE void CollectReward();
    bool IsRewardAvailable() const { return isRewardAvailable; }
    static bool IsKnown();
    bool IsBusy() const;
    bool IsShown() const { return _shown; }
    void SetShown(bool shown);

    /// As hh:mm:ss, after the days if there are any. The running second counts as a whole one.
    static QString DisplayTime(double seconds);

signals:
    void FreeCoinAvailable(bool available);
    void FreeCoinNotAvailabe(float secondsLeft);
    void changed();

protected:
    void OnStart() override;

private:
    static int Amount();
    static double GetRemainingTime();
    /// Seconds from now to a time that the server wrote.
    static double CalculateRemainingTime(const QString& date);
    void OnInternetAvailable();
    void GetAndStartTime();
    Routine CountDown();
    void OnTimerUp();
    void HandleClaim(bool paid);

    QString timerText;
    RoutineHandle _countdown;
    double _end = 0; ///< Real time at which the countdown ends.
    bool _shown = true;
    bool isRewardAvailable = false;
    bool _isClaiming = false;
};
