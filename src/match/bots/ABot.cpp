/*
 * Plays a turn by timed steps: the start of a turn schedules the roll, the InteractPawn state
 * schedules the choice, and each step looks at the state again when its pause is over, since it
 * may have changed meanwhile.
 */
#include "match/bots/ABot.h"

#include "board/turns/IMoveValidator.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/timing/GameWait.h"

namespace {
const QString roll = QStringLiteral("InteractWithDice");
const QString choose = QStringLiteral("CheckForPawnInteraction");
} // namespace

void ABot::InitializePlayerForDiceRoll(bool gameJustStarted) {
    // Drops what is left of an earlier turn, so that it cannot act in this one.
    GameWait::CancleWait(this, choose);
    GameWait::CancleWait(this, roll);
    APlayer::InitializePlayerForDiceRoll(gameJustStarted);
    GameWait::Wait(
        this, roll, [this] { InteractWithDice(); }, botDiceRollTime);
}

void ABot::InteractWithDice() {
    if (GetCurrentInteractionState() != EInteractionState::RollDice)
        return;
    MoveValidator()->OnInteractedWithDice(this);
    UpdatePlayerState(EInteractionState::NotActive);
}

void ABot::UpdatePlayerState(EInteractionState interactionState) {
    APlayer::UpdatePlayerState(interactionState);
    if (interactionState == EInteractionState::InteractPawn)
        GameWait::Wait(
            this, choose, [this] { CheckForPawnInteraction(); }, pawnInteractionTime);
}

void ABot::CheckForPawnInteraction() {
    if (const EInteractionState state = GetCurrentInteractionState(); state != EInteractionState::InteractPawn) {
        const char* name = state == EInteractionState::RollDice ? "RollDice" : "NotActive";
        Log::Info(QString("Pawn state was : %1 so logging out ").arg(name));
        return;
    }
    const int dice = TurnHandlerProvider::Current()->GetTurnData()->Dice();
    Log::Info(QString("current Rolled Dice no is  : %1").arg(dice));

    const PawnList movable = InteractablePawns;
    // A strategy needs at least one pawn to choose from.
    if (movable.isEmpty())
        return;
    // The strategy gives a place in `movable`, not a board index: 1 is the second movable pawn.
    InteractWithPawn(movable[_strategy(PawnChoice::Facing(*this, movable, dice))]);
    InteractablePawns.clear();
}
