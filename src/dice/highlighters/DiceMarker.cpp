/*
 * Drives the marker animation and the hand together, and works out whether this device's player is
 * the one to tap.
 */
#include "dice/highlighters/DiceMarker.h"

#include "board/seats/APlayer.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"

namespace {

bool IsLocalPlayersToTap() {
    ITurnHandler* turns = TurnHandlerProvider::Current();
    if (!turns)
        return false;
    // Online, index 0 stands for the player at this device; otherwise the current seat must be
    // human.
    if (CurrentGame::IsThisOnlineMode())
        return turns->GetTurnData()->index == 0;
    const APlayer* seat = turns->GetCurrentTurnPlayer();
    return seat && seat->IsHuman();
}

} // namespace

void DiceMarker::EnableDiceInteractAnimation(bool on) {
    _anim->Play(on ? "Diceinteractable" : "DiceIdle");
    EnableHandIndicator(on);
}

void DiceMarker::EnableHandIndicator(bool on) {
    _isPointerShown = on;
    emit pointerChanged();
}

void LocalDiceMarker::EnableInteractionHighLight(bool value) {
    ShowWaitingLook(value);
    // Remembered apart from what is on show, so that HandleOnGamePaused can hide the invitation
    // and bring back only one that was there.
    isDiceAnimationPlaying = value && IsLocalPlayersToTap();
    EnableDiceInteractAnimation(isDiceAnimationPlaying);
}

void LocalDiceMarker::OnCreate() {
    connect(GameManager::Events(), &GameManager::onGamePaused, this, &LocalDiceMarker::HandleOnGamePaused);
}

void LocalDiceMarker::HandleOnGamePaused(bool paused) {
    EnableDiceInteractAnimation(!paused && isDiceAnimationPlaying);
}
