/*
 * Plays one seat's turn, from the tap on the dice to handing the turn back. The roll is already in
 * the shared TurnData: the dice plays it out, then the movable pawns decide whether the turn ends,
 * a pawn walks by itself, or the player must choose. Automatic and chosen moves meet in
 * OnInteractedWithPawn, and the end of the walk leads through the base class to OnAllMoveComplete.
 */
#include "match/rules/OfflineMoveValidator.h"

#include "board/boards/GameBoard.h"
#include "board/seats/APlayer.h"
#include "board/turns/TurnHandlerProvider.h"
#include "dice/die/DiceProvider.h"
#include "dice/die/NewDice.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/timing/GameWait.h"

namespace {
const QString autoMove = QStringLiteral("OnInteractedWithPawn");
}

void OfflineMoveValidator::OnInteractedWithDice(APlayer* currentAPlayer) {
    _currentPlayer = currentAPlayer;
    const int dice = Turn()->Dice();
    Log::Info(QString("DEBUG : DICE ROLL OUTPUT : %1").arg(dice));
    DiceProvider::Instance()->GetCurrentDice()->RollRequiredDice(dice,
                                                                 {this, &OfflineMoveValidator::OnDiceRollComplete});
}

void OfflineMoveValidator::OnDiceRollComplete(int dice) {
    Log::Info(QString("dice %1 roll complete !!!").arg(dice));
    Turn()->SetDice(dice);

    const PawnList movable = _currentPlayer->GetInteractablePawns(dice, true);
    if (movable.isEmpty()) {
        OnAllMoveComplete(false);
    } else if (IsAutoMoveAvailable(movable)) {
        // A tap and this timer share one name, so OnInteractedWithPawn can cancel the wait and the
        // pawn does not walk twice.
        GameWait::CancleWait(this, autoMove);
        GameWait::Wait(
            this, autoMove, [this, pawn = movable.first()] { OnInteractedWithPawn(pawn); }, autoMoveStopTime);
    } else {
        _currentPlayer->UpdatePlayerState(EInteractionState::InteractPawn);
    }
    GameManager::NotifyDiceRollComplete(dice);
}

void OfflineMoveValidator::OnInteractedWithPawn(APawn* aPawn) {
    GameWait::CancleWait(this, autoMove);
    if (!aPawn || !_currentPlayer)
        return;
    _currentPlayer->DisableAllInteractablePawns();
    _currentPawn = aPawn;

    const auto turn = Turn();
    // This roll becomes the distance still to go: with a last index of 100 and a pawn at 37, it
    // turns into 63.
    if (turn->Dice() == DiceValue::straightToFinish)
        turn->SetDice(GameBoard::Instance()->GetLastIndex() - aPawn->CurrentBoardIndex);
    aPawn->MovePawn(turn->Dice(), {this, &OfflineMoveValidator::OnPawnMoveComplete});
    _currentPlayer->UpdatePlayerState(EInteractionState::NotActive);
}

void OfflineMoveValidator::OnAllMoveComplete(bool getNextTurn) {
    const auto turn = Turn();
    // AdvanceSeat begins its search at nextIndex, so pointing it back at index gives this seat
    // another turn.
    if (getNextTurn)
        turn->nextIndex = turn->index;
    TurnHandlerProvider::Current()->FinishTurn(turn);
}
