/*
 * Moves a character over an adventure map and keeps its board index in step with what is seen.
 * MovePawn either lets the pawn jump in or starts the WalkAlongPath routine, which goes cell by
 * cell and reports its destination through SetCurrentBoardIndex. That method registers ordinary
 * cells at once, but turns the last index into a leap that registers it on landing. After most
 * changes of place the model is turned towards the next cell.
 */
#include "board/adventure/AdventurePawn.h"

#include "board/adventure/AdventureBoard.h"
#include "board/seats/APlayer.h"
#include "foundation/hubs/GameStateEvent.h"
#include "foundation/settings/GameSettingManager.h"

namespace {

constexpr float jumpPower = 1;

void Announce(const std::function<void(GameStateEvent&)>& event) {
    if (GameStateEvent* events = GameStateEvent::GetInstance())
        event(*events);
}

} // namespace

void AdventurePawn::Init(APlayer* ownerPlayer) {
    APawn::Init(ownerPlayer);
    FaceTowardsNextWaypointIndex();
    connect(ownerPlayer, &APlayer::OnTurnComplete, this, &AdventurePawn::FaceTowardsNextWaypointIndex);
}

// The exchange on gameCompleted lets the leap start only once, however often the last index is
// reported.
void AdventurePawn::SetCurrentBoardIndex(int newIndex) {
    if (newIndex == Board().GetLastIndex()) {
        if (!std::exchange(gameCompleted, true))
            LeapOntoFinish();
        return;
    }
    Register(newIndex);
    // Sharing a cell shrinks a pawn, so it gets its full size back at home.
    if (CurrentBoardIndex == BoardIndex::home)
        Item()->setScale(1);
    if (Board().IsPlayerSafe(newIndex) && !gameCompleted)
        Announce([this](GameStateEvent& events) { events.NotifyPawnReachedSafePoint(this); });
}

void AdventurePawn::LeapOntoFinish() {
    // The index is registered before the event goes out, so listeners find the pawn on the last
    // cell.
    const auto land = [this] {
        Register(Board().GetLastIndex());
        Announce([this](GameStateEvent& events) { events.NotifyPawnReachedHome(this); });
        FaceTowardsNextWaypointIndex();
    };
    if (auto* body = qobject_cast<Turntable*>(Item()))
        body->Spin(1, 1);
    Tweens::Jump(Object(), AdventureBoard::GetInstance()->GetFinalPawnPos(), jumpPower, 1, 0.4)
        .OnComplete({this, land});
}

void AdventurePawn::ResetPawn() {
    SetCurrentBoardIndex(BoardIndex::home);
    Object()->SetPosition(StartPos);
    FaceTowardsNextWaypointIndex();
}

void AdventurePawn::MovePawn(int stepsToMove, Callback<> moveCompleteAction) {
    DisableMovingPawn();
    if (stepsToMove == DiceValue::enter && !IsOnBoard())
        MovePawnInsideBoard(std::move(moveCompleteAction));
    else
        _pawnMoveRoutine = StartRoutine(WalkAlongPath(stepsToMove, std::move(moveCompleteAction)));
}

// Stops a walk only; the jumps into and out of the board aren't held in _pawnMoveRoutine. The
// tween must be killed as well, or it would carry the pawn on to the next cell. The walk's
// moveCompleteAction isn't called.
void AdventurePawn::DisableMovingPawn() {
    if (!_pawnMoveRoutine.IsRunning())
        return;
    _pawnMoveRoutine.Stop();
    Tweens::Kill(Object());
    SetState(PawnMovementState::Idle);
}

Routine AdventurePawn::WalkAlongPath(int steps, Callback<> moveCompleteAction) {
    // A roll beyond the finish ends on it: with a last index of 99, 5 steps from 97 give 102, cut
    // to 99. This comes before CurrentBoardIndex is raised below, so the steps count from where
    // the pawn really was.
    _finalDestination = std::clamp(CurrentBoardIndex + steps, BoardIndex::home, Board().GetLastIndex());
    Board().RemovePawnsIndexFromBoard(this);
    EnableInteractableVisuals(false);
    Item()->setScale(1);
    Log::Info(QStringLiteral("total steps to move is  %1").arg(steps));

    SetState(PawnMovementState::Move);
    CurrentBoardIndex = std::max(CurrentBoardIndex, BoardIndex::entering);
    while (CurrentBoardIndex < _finalDestination) {
        if (!MayStep())
            Log::Info("game paused couldnot move");
        // The test above only serves the log; this wait is what holds the pawn until it may step.
        co_await Until(&APawn::MayStep);
        Announce(&GameStateEvent::NotifyPawnMoved);
        // Read anew for each cell, so a changed setting takes effect at the next step. A speed of
        // 0.7 gives 0.3 seconds per cell.
        const double moveDuration = 1.0 - GameSettingManager::SettingData().GameSpeedAdv;
        // Linear easing keeps the pace even across cells, without slowing down at each one.
        co_await Tweens::Move(Object(), Board().GetPosFromIndex(CurrentBoardIndex + 1), moveDuration)
            .SetEase(QEasingCurve::Linear);
        // Counted only after arrival, so a walk that is stopped midway keeps the last cell it
        // reached.
        ++CurrentBoardIndex;
        FaceTowardsNextWaypointIndex();
    }

    // Cleared before the callback, which may start another move: DisableMovingPawn would otherwise
    // take this walk for one still to be stopped.
    _pawnMoveRoutine = {};
    // At the last index this only starts the leap, so moveCompleteAction below runs before the
    // pawn has landed.
    SetCurrentBoardIndex(_finalDestination);
    SetState(PawnMovementState::Idle);
    MarkMoverEnd();
    moveCompleteAction();
}

void AdventurePawn::MarkMoverEnd() {
    int end = Board().rewardingPlatforms.GetEndIndexFromStartpoint(CurrentBoardIndex);
    if (end == PlatformData::none)
        end = Board().unRewardingPlatforms.GetEndIndexFromStartpoint(CurrentBoardIndex);
    if (end == PlatformData::none || !_highlightObj)
        return;
    // The marker moves out of the pawn to the pawn's own parent, so that it stays on the cell when
    // the pawn goes on. AdventureHighlight fetches it back.
    _highlightObj->setParentItem(Item()->parentItem());
    _highlightObj->SetPosition(Board().GetPosFromIndex(end));
    SetActive(_highlightObj, true);
}

void AdventurePawn::MovePawnInsideBoard(Callback<> moveCompleteAction) {
    const auto land = [this, moveCompleteAction] {
        // A snapshot from the server may have put the pawn elsewhere in the meantime.
        SetCurrentBoardIndex(CurrentBoardIndex == BoardIndex::entering ? BoardIndex::first : CurrentBoardIndex);
        moveCompleteAction();
        Announce(&GameStateEvent::NotifyPawnMovedToStart);
    };
    // Set before the jump, so that land can tell an undisturbed entry, still at entering, from a
    // pawn that was given another index in the air.
    SetCurrentBoardIndex(BoardIndex::entering);
    Tweens::Jump(Object(), Board().GetPosFromIndex(BoardIndex::first), jumpPower, 1, 0.5).OnComplete({this, land});
}

void AdventurePawn::MovePawnOutsideBoard(Callback<> moveCompleteAction) {
    const auto land = [this, moveCompleteAction] {
        moveCompleteAction();
        FaceTowardsNextWaypointIndex();
        Log::Info("adventure pawn position reset");
    };
    Log::Info("trying to move adv pawn outside");
    // The pawn counts as home from the start of the jump, not from its landing.
    SetCurrentBoardIndex(BoardIndex::home);
    Tweens::Jump(Object(), StartPos, jumpPower, 1, 1).OnComplete({this, land});
}

int AdventurePawn::ColorIndex() const {
    return OwnerPlayer ? OwnerPlayer->ColorIndex() : static_cast<int>(EPlayerColor::Unselected);
}

void AdventurePawn::SetState(PawnMovementState state) const {
    if (auto* holder = GetComponent<APawnStateHolder>(Item()))
        holder->UpdateCurrentPawnState(state);
}

void AdventurePawn::FaceTowardsNextWaypointIndex() {
    // Applies only at the walk's destination: a pawn that merely passes a ladder's foot still
    // turns to the next cell.
    if (CurrentBoardIndex == _finalDestination && Board().rewardingPlatforms.IsPlatformPresentAt(_finalDestination)) {
        Log::Info("ladder found so not changing direction ....");
        return;
    }
    // Keeps both cells on the map. A pawn that is not yet on the board looks from the first cell
    // to the second; with a last index of 99, one on 99 looks from 98 to 99.
    const int from = std::max(std::min(CurrentBoardIndex, Board().GetLastIndex() - 1), BoardIndex::first);
    Face(from, from + 1, 0.3);
}

void AdventurePawn::Face(int fromIndex, int toIndex, double seconds) {
    const AdventureBoard* board = AdventureBoard::GetInstance();
    // The direction runs between the two cells, not from the pawn, so pawns placed beside a cell's
    // centre face the same way.
    if (board && _pawnModel)
        _pawnModel->TurnTo(board->YawAlong(board->GetPosFromIndex(toIndex) - board->GetPosFromIndex(fromIndex)),
                           seconds);
}
