#pragma once

#include "board/seats/APlayer.h"

class IOnlineTurnHandler;

/// The countdown ring of a seat's online turn. It also decides when pawns may be tapped. Idle in an offline match.
class PlayerGameTimer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool counting MEMBER _startCountdown NOTIFY ringChanged)
    /// From 0 to 1 as the time runs out.
    Q_PROPERTY(float fill MEMBER _fill NOTIFY ringChanged)
    Q_PROPERTY(bool diceHolderShown MEMBER _diceHolderShown NOTIFY ringChanged)
signals:
    void ringChanged();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static IOnlineTurnHandler* TurnHandler();
    bool IsCurrentSeat() const;

    void HandleTurnStart();
    void HandleStateUpdate(EInteractionState state);
    void HandleDiceRollComplete();
    void StartRing();
    void StopRing();
    void ShowDiceHolder(bool shown);

    QPointer<APlayer> _player;
    float _fill = 0;
    bool _startCountdown = false;
    bool _diceHolderShown = false;
};
