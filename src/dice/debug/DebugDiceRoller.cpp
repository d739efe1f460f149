/*
 * Writes the chosen value into the current turn's data, then makes the seat at that turn's index
 * interact with its die and go inactive. A call that comes online, from a non-developer or outside
 * the roll state is logged and changes nothing.
 */
#include "dice/debug/DebugDiceRoller.h"

#include "board/setup/GameMaster.h"
#include "board/turns/TurnHandlerProvider.h"
#include "dice/die/DiceProvider.h"
#include "foundation/match/CurrentGame.h"
#include "platform/Platform.h"

bool DebugDiceRoller::IsDeveloper() {
    return Platform::IsDeveloper();
}

bool DebugDiceRoller::IsAvailable() {
    return IsDeveloper() && !CurrentGame::IsThisOnlineMode();
}

void DebugDiceRoller::Debug_RollDice(int dice) {
    Log::Info(QString("debug rolled dice is : %1").arg(dice));
    ITurnHandler* turns = TurnHandlerProvider::Current();
    const GameMaster* master = GameMaster::GetInstance();
    if (!IsAvailable() || !turns || !master)
        return;
    // `value` gives null for an index that has no seat, and the next check stops there.
    APlayer* seat = master->GetAllInitializePlayers().value(turns->GetTurnData()->index);
    if (!seat || seat->GetCurrentInteractionState() != EInteractionState::RollDice)
        return;
    turns->GetTurnData()->SetDice(dice);
    seat->InteractWithDice();
    seat->UpdatePlayerState(EInteractionState::NotActive);
}

void DebugDiceRoller::HideHighlight() {
    if (NewDice* die = DiceProvider::Instance()->GetCurrentDice())
        die->DisableInteractHighlight();
}
