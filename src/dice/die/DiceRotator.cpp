#include "dice/die/DiceRotator.h"

#include "board/seats/APlayer.h"
#include "board/turns/TurnHandlerProvider.h"

void DiceRotator::OnStart() {
    if (ITurnHandler* turns = TurnHandlerProvider::Current()) {
        connect(turns, &ITurnHandler::TurnStartEvent, this, &DiceRotator::UpdateRotation);
        UpdateRotation();
    }
}

void DiceRotator::UpdateRotation() {
    const APlayer* seat = TurnHandlerProvider::Current()->GetCurrentTurnPlayer();
    if (!seat)
        return;
    Item()->setRotation(seat->Item()->rotation());
    _yaw = seat->Yaw();
    emit yawChanged();
}
