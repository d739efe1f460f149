/*
 * Plays seat 0's turn when the player lets it run down. Each turn start arms one named wait, and
 * the player's own taps switch bot mode off and restart or drop it. When the wait fires,
 * OnTurnAboutToFinish switches bot mode on and acts on the seat's state: a due roll is made and
 * the wait armed again, so that the next firing finds the pawn choice.
 */
#include "match/online/AutoInteractionHandler.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/timing/GameWait.h"
#include "match/online/OnlineTurnHandler.h"

namespace {

const QString takeoverCall = "OnTurnAboutToFinish";

} // namespace

void AutoInteractionHandler::OnStart() {
    _player = GetComponent<APlayer>(Item());
    if (!_player || _player->turnIndex != 0 || !OnlineTurnHandler::Current())
        return;
    // A turnMaxTime of 7 gives a first wait of 5 seconds; in bot mode the wait is botTakeoverTime
    // instead.
    connect(_player, &APlayer::OnTurnStart, this,
            [this] { RequestTakeover(_botMode ? botTakeoverTime : turnMaxTime - 2); });
    connect(_player, &APlayer::OnInteractedWithDice, this, [this] {
        DisableBotMode();
        CancelTakeover();
        RequestTakeover(botTakeoverTime);
    });
    connect(_player, &APlayer::OnInteractedWithPawn, this, [this] {
        DisableBotMode();
        CancelTakeover();
    });
    // A wait that outlived its turn, or the connection, would act on a state it was not armed for.
    connect(_player, &APlayer::OnTurnComplete, this, &AutoInteractionHandler::CancelTakeover);
    if (const SocketHandler* socket = SocketHandler::GetInstance()) {
        connect(socket, &SocketHandler::disconnectEvent, this, &AutoInteractionHandler::CancelTakeover);
        connect(socket, &SocketHandler::reconnectionSuccessEvent, this, &AutoInteractionHandler::CancelTakeover);
    }
}

void AutoInteractionHandler::SetBotMode(bool botMode) {
    _botMode = botMode;
    emit OnBotModeUpdated(botMode);
}

void AutoInteractionHandler::RequestTakeover(double seconds) {
    GameWait::Wait(
        this, takeoverCall, [this] { OnTurnAboutToFinish(); }, seconds);
}

void AutoInteractionHandler::CancelTakeover() {
    GameWait::CancleWait(this, takeoverCall);
}

void AutoInteractionHandler::OnTurnAboutToFinish() {
    SetBotMode(true);
    CancelTakeover();
    if (GameManager::GameOver())
        return;
    if (_player->GetCurrentInteractionState() == EInteractionState::InteractPawn) {
        const int dice = OnlineTurnHandler::Current()->GetTurnData()->Dice();
        _player->InteractWithPawn(_player->GetInteractablePawns(dice, true).value(0));
    } else if (_player->GetCurrentInteractionState() == EInteractionState::RollDice) {
        _player->InteractWithDice();
        RequestTakeover(botTakeoverTime);
    }
}
