/*
 * Settles what follows when a pawn has moved. CheckForExtraMove runs three steps as a chain of
 * callbacks: a rewarding platform, an unrewarding one, then captures. The chain ends in
 * OnAllMoveComplete, at once if nobody was captured, otherwise when the last captured pawn is
 * home. _totalPawnsKilled counts those still on their way.
 */
#include "match/rules/AMoveValidator.h"

#include "board/boards/GameBoard.h"
#include "board/seats/APlayer.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/hubs/GameStateEvent.h"

#include <algorithm>

// With all pawns on one cell the choice makes no difference: cells 5 and 5 give true, 5 and 9
// false. An empty list gives true as well, without reading first().
bool AMoveValidator::IsAutoMoveAvailable(const PawnList& moveablePawns) {
    return std::ranges::all_of(moveablePawns, [&](const auto& pawn) {
        return pawn->CurrentBoardIndex == moveablePawns.first()->CurrentBoardIndex;
    });
}

std::shared_ptr<TurnData> AMoveValidator::Turn() {
    return TurnHandlerProvider::Current()->GetTurnData();
}

void AMoveValidator::CheckForExtraMove() {
    const QPointer<APawn> pawn = _currentPawn;
    if (!pawn)
        return;
    // Built from last to first, since each lambda holds the next. Captures come last because they
    // must look at the cell where the platforms have left the pawn.
    const auto capture = [this, pawn] { CheckForOpponentPawn(pawn, {this, &AMoveValidator::FinalizeNextTurn}); };
    const auto slide = [this, pawn, capture] { CheckForUnrewardingPlatform(pawn, {this, capture}); };
    CheckForRewardingPlatform(pawn, {this, slide});
}

void AMoveValidator::CheckForRewardingPlatform(APawn* pawn, Callback<> checkCompleteAction) {
    const auto arrive = [pawn, checkCompleteAction](int endIndex) {
        if (endIndex != PlatformData::none)
            pawn->SetCurrentBoardIndex(endIndex);
        checkCompleteAction();
    };
    GameBoard::Instance()->rewardingPlatforms.InteractAtPos(pawn->CurrentBoardIndex, pawn->Object(), {pawn, arrive});
}

void AMoveValidator::CheckForUnrewardingPlatform(APawn* pawn, Callback<> checkCompleteAction) {
    // Kept for the statistics, which need the cell where the slide began: from 40 to 12, they get
    // 40 and the pawn gets 12.
    const int head = pawn->CurrentBoardIndex;
    const auto arrive = [pawn, head, checkCompleteAction](int endIndex) {
        if (endIndex != PlatformData::none) {
            pawn->OwnerPlayer->GetPlayerGameplayStats().OnSteppedOnUnrewardingPlatform(head);
            pawn->SetCurrentBoardIndex(endIndex);
        }
        checkCompleteAction();
    };
    GameBoard::Instance()->unRewardingPlatforms.InteractAtPos(head, pawn->Object(), {pawn, arrive});
}

void AMoveValidator::CheckForOpponentPawn(APawn* aPawn, Callback<int> pawnKilledAction) {
    pawnKilledAction(SendOpponentsHome(aPawn, {this, &AMoveValidator::OnKilledPawnMoveComplete}));
}

int AMoveValidator::SendOpponentsHome(APawn* aPawn, Callback<APawn*> arrived) {
    const GameBoard& board = *GameBoard::Instance();
    const int index = aPawn->CurrentBoardIndex;
    if (board.IsPlayerSafe(index) || index == board.GetLastIndex())
        return 0;

    int killed = 0;
    // The index counts along the owner's own path, so it is converted before pawns of other seats
    // are looked up.
    for (APawn* other : board.GetAllPawnsAtIndex(board.GetLocalToWorldIndex(index, aPawn->OwnerPlayer))) {
        if (!other || other->OwnerPlayer == aPawn->OwnerPlayer)
            continue;
        other->MovePawnOutsideBoard({other, [arrived, other] { arrived(other); }});
        ++killed;
    }
    if (killed > 0)
        GameStateEvent::GetInstance()->NotifyPawnKill(aPawn);
    aPawn->SetCurrentBoardIndex(index); // Lays the cell out again.
    return killed;
}

void AMoveValidator::FinalizeNextTurn(int killedCount) {
    // Stored only after the captured pawns have set off, so arrivals must come later than this, or
    // their countdown is overwritten.
    _totalPawnsKilled = killedCount;
    if (killedCount == 0)
        OnAllMoveComplete(_currentPawn && _currentPawn->CurrentBoardIndex == GameBoard::Instance()->GetLastIndex());
}

void AMoveValidator::OnKilledPawnMoveComplete(APawn* pawn) {
    Log::Info("pawn killed ");
    // With two captured, the first arrival leaves 1 and waits; the second reaches 0 and ends the
    // move.
    if (--_totalPawnsKilled == 0)
        OnAllMoveComplete(true);
    GameStateEvent::GetInstance()->NotifyPawnKillComplete(pawn);
}
