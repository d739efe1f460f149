/*
 * Runs the rides on snakes and ladders and lights up ladders that the current seat may reach. Both
 * kinds share Slide and differ in the event they announce, which is passed as a member function
 * pointer.
 */
#include "board/movers/ClassicMovers.h"

#include "board/pawns/IInteractionHighlighter.h"
#include "board/seats/APlayer.h"
#include "board/turns/TurnHandlerProvider.h"
#include "engine/tween/Tweens.h"

void SlidingMover::Slide(WorldObject* objectToMove, Announcement announcement, Callback<int> completeAction) {
    // The pawn is held weakly, so if it is destroyed during the ride the closing announcement
    // carries null.
    const auto announce = [announcement, pawn = QPointer(GetComponent<APawn>(objectToMove))](bool started) {
        if (GameStateEvent* events = GameStateEvent::GetInstance())
            (events->*announcement)(pawn, started);
    };
    // The end of the ride is announced before the caller gets endPos and can act on it.
    const auto arrive = [this, announce, completeAction] {
        announce(false);
        completeAction(endPos);
    };
    announce(true);
    Tweens::Path(objectToMove, Waypoints(), _moveSpeed).OnComplete({this, arrive});
}

void Snake::Move(WorldObject* objectToMove, Callback<int> completeAction) {
    Slide(objectToMove, &GameStateEvent::NotifyPawnSteppedOnSnake, std::move(completeAction));
}

void Ladder::Move(WorldObject* objectToMove, Callback<int> completeAction) {
    Slide(objectToMove, &GameStateEvent::NotifyPawnClimbedLadder, std::move(completeAction));
}

void Ladder::OnStart() {
    SlidingMover::OnStart();
    if (const ITurnHandler* turns = TurnHandlerProvider::Current()) {
        connect(turns, &ITurnHandler::TurnStartEvent, this, &Ladder::HandleTurnStart);
        connect(turns, &ITurnHandler::TurnFinishEvent, this, &Ladder::HandleTurnFinish);
    }
}

void Ladder::HandleTurnStart() {
    const APlayer* seat = TurnHandlerProvider::Current()->GetCurrentTurnPlayer();
    const auto isWithinOneRoll = [this](const APawn* pawn) {
        // Covers distances of 1 to 6: for a ladder starting at 20, pawns on 14 to 19 count. Both
        // bounds are exclusive.
        return pawn && pawn->CurrentBoardIndex > startPos - 7 && pawn->CurrentBoardIndex < startPos;
    };
    if (seat && std::ranges::any_of(seat->allPawns, isWithinOneRoll))
        Highlight(true);
}

void Ladder::Highlight(bool value) {
    if (auto* highlighter = GetComponent<IInteractionHighlighter>(Item()))
        highlighter->EnableInteractionHighLight(value);
}
