#pragma once

#include "board/seats/APlayer.h"
#include "match/bots/PawnChoice.h"

/// A seat that the computer plays on this device: it rolls, and chooses when it must, each after a pause.
class ABot : public APlayer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A computer seat is one of its kinds")
    Q_PROPERTY(double botDiceRollTime MEMBER botDiceRollTime)
    Q_PROPERTY(double pawnInteractionTime MEMBER pawnInteractionTime)
public:
    void InitializePlayerForDiceRoll(bool gameJustStarted) override;
    void InteractWithDice() override;
    void UpdatePlayerState(EInteractionState interactionState) override;
    void CheckForPawnInteraction();

    double botDiceRollTime;
    double pawnInteractionTime;

protected:
    using Strategy = int (*)(const PawnChoice&);

    ABot(Strategy strategy, double pause) : botDiceRollTime(pause), pawnInteractionTime(pause), _strategy(strategy) {}

    using APlayer::CheckForPawnInteraction;

private:
    Strategy _strategy;
};
