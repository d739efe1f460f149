/*
 * Copies the current seat's rotation and yaw when it starts and again at each turn start, so the
 * die follows the seat in play.
 */
#include "dice/die/DiceRotator.h"

#include "board/seats/APlayer.h"
#include "board/turns/TurnHandlerProvider.h"

void DiceRotator::OnStart() {
    _turnHandler = TurnHandlerProvider::Current();
    if (!_turnHandler)
        return;
    RegisterEvents();
    UpdateRotation();
}

void DiceRotator::RegisterEvents() {
    // With `Qt::UniqueConnection` a repeated call adds no second connection.
    if (_turnHandler)
        connect(_turnHandler, &ITurnHandler::TurnStartEvent, this, &DiceRotator::UpdateRotation, Qt::UniqueConnection);
}

void DiceRotator::UnRegisterEvents() {
    if (_turnHandler)
        disconnect(_turnHandler, nullptr, this, nullptr);
}

void DiceRotator::UpdateRotation() {
    const APlayer* seat = _turnHandler ? _turnHandler->GetCurrentTurnPlayer() : nullptr;
    // With no current seat, the last rotation stays.
    if (!seat)
        return;
    Item()->setRotation(seat->Item()->rotation());
    _yaw = seat->Yaw();
    emit yawChanged();
}
