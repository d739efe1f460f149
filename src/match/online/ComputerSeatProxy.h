#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/TurnRecords.h"

/// Answers the server when it asks this device to roll or to choose for one of its computer seats.
/// A request for any turn but the one on the board is ignored; the server then acts by itself.
class ComputerSeatProxy : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnStart() override;

private:
    void AnswerRoll(const DiceRollData& request);
    void AnswerMove(const BotPawnMoveData& request);
};
