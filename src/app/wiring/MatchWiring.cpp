/*
 * Registers a turn handler type and a move validator type for each of four rule sets, two offline
 * and two online. A rule set needs its entry in both lists: ERuleSet::Ludo, for example, leads to
 * OfflineLudoTurnHandler and OfflineLudoMoveValidator. A new one has to be added to both.
 */
#include "app/wiring/MatchWiring.h"

#include "board/turns/MoveValidatorProvider.h"
#include "board/turns/TurnHandlerProvider.h"
#include "match/online/OnlineMoveValidator.h"
#include "match/rules/OfflineMoveValidator.h"
#include "match/turns/OfflineTurnHandler.h"

void WireMatch() {
    TurnHandlerProvider::Variants::Register<OfflineTurnHandler>(ERuleSet::Snakes);
    TurnHandlerProvider::Variants::Register<OfflineLudoTurnHandler>(ERuleSet::Ludo);
    TurnHandlerProvider::Variants::Register<OnlineTurnHandler>(ERuleSet::OnlineSnakes);
    TurnHandlerProvider::Variants::Register<OnlineLudoTurnHandler>(ERuleSet::OnlineLudo);
    MoveValidatorProvider::Variants::Register<OfflineMoveValidator>(ERuleSet::Snakes);
    MoveValidatorProvider::Variants::Register<OfflineLudoMoveValidator>(ERuleSet::Ludo);
    MoveValidatorProvider::Variants::Register<OnlineMoveValidator>(ERuleSet::OnlineSnakes);
    MoveValidatorProvider::Variants::Register<OnlineLudoMoveValidator>(ERuleSet::OnlineLudo);
}
