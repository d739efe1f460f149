/*
 * Logs a note when an online seat starts and, if a turn handler exists, again at each turn's start
 * and finish; offline it connects nothing.
 */
#include "board/seats/PlayerDimmer.h"

#include "board/turns/TurnHandlerProvider.h"
#include "foundation/match/CurrentGame.h"

void PlayerDimmer::OnStart() {
    if (!CurrentGame::IsThisOnlineMode())
        return;
    auto* provider = TurnHandlerProvider::GetInstance();
    ITurnHandler* turns = provider ? provider->GetTurnHandler() : nullptr;
    Note();
    if (!turns)
        return;
    connect(turns, &ITurnHandler::TurnStartEvent, this, &PlayerDimmer::Note);
    connect(turns, &ITurnHandler::TurnFinishEvent, this, &PlayerDimmer::Note);
}
