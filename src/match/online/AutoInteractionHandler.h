#pragma once

#include "board/seats/APlayer.h"

/// Rolls, and then moves the first movable pawn, for a player who lets an online turn run down. Sits on a seat, and is
/// idle on every seat but the player's own in an online match.
class AutoInteractionHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The wait in bot mode, and between a roll and the pawn choice.
    Q_PROPERTY(double botTakeoverTime MEMBER botTakeoverTime)
    /// The first take-over comes two seconds before this.
    Q_PROPERTY(double turnMaxTime MEMBER turnMaxTime)
public:
    void DisableBotMode() { SetBotMode(false); }

signals:
    void OnBotModeUpdated(bool botMode);

protected:
    void OnStart() override;

private:
    void SetBotMode(bool botMode);
    void RequestTakeover(double seconds);
    void CancelTakeover();
    void OnTurnAboutToFinish();

    double botTakeoverTime = 7;
    double turnMaxTime = 7;
    QPointer<APlayer> _player;
    bool _botMode = false;
};
