/*
 * Answers the server's roll and move requests for computer seats. Both pass through HandlerFor
 * first, and a null from it ends the request without a reply.
 */
#include "match/online/ComputerSeatProxy.h"

#include "board/seats/APlayer.h"
#include "match/online/OnlineBotLogic.h"
#include "match/online/OnlineMoveValidator.h"
#include "match/online/ServerMessages.h"

namespace {

/// The turn handler, if the request is for the turn that it is playing.
OnlineTurnHandler* HandlerFor(const auto& request) {
    OnlineTurnHandler* turns = OnlineTurnHandler::Current();
    // The action index ties the request to the turn in play. The player's own turn is refused, as
    // is a die that IsDiceValue rejects, so the callers can use the seat and the die unchecked.
    const bool applies = turns && turns->IsPlaying(request.actionIndex) && turns->GetCurrentTurnPlayer() &&
                         !turns->IsThisMyTurn() && ServerMessages::IsDiceValue(request.dice);
    return applies ? turns : nullptr;
}

} // namespace

void ComputerSeatProxy::OnStart() {
    if (const SocketHandler* socket = SocketHandler::GetInstance()) {
        connect(socket, &SocketHandler::botDiceRollRequested, this, &ComputerSeatProxy::AnswerRoll);
        connect(socket, &SocketHandler::botPawnMoveRequested, this, &ComputerSeatProxy::AnswerMove);
    }
}

void ComputerSeatProxy::AnswerRoll(const DiceRollData& request) {
    OnlineTurnHandler* turns = HandlerFor(request);
    if (!turns)
        return;
    // The server has chosen the value already; it is stored in the turn and sent back as the
    // seat's roll.
    turns->GetTurnData()->SetDice(request.dice);
    SocketHandler::GetInstance()->SendBotDiceRoll({.index = turns->GetCurrentServerIndex(), .dice = request.dice});
}

void ComputerSeatProxy::AnswerMove(const BotPawnMoveData& request) {
    const OnlineTurnHandler* turns = HandlerFor(request);
    if (!turns)
        return;
    APlayer& seat = *turns->GetCurrentTurnPlayer();
    // This also makes the die the turn's value, even when no pawn can move and no reply goes out.
    const APawn* pawn = OnlineBotLogic::GetBestPawnToMove(seat, request.dice);
    if (!pawn)
        return;
    const PawnList& movable = seat.InteractablePawns;
    // Where the move could be played without asking, it is reported as a single choice, however
    // many pawns are movable.
    const int choices = OnlineMoveValidator::IsAutoMoveAvailable(movable) ? 1 : int(movable.size());
    SocketHandler::GetInstance()->SendBotPawnMove({.pawnIndex = int(seat.allPawns.indexOf(pawn)),
                                                   .dice = request.dice,
                                                   .pawnBoardIndex = pawn->CurrentBoardIndex,
                                                   .index = turns->GetCurrentServerIndex()},
                                                  choices);
}
