/*
 * Creates the match's turn handler on first demand, from the create hook or an earlier caller, and
 * then keeps returning it.
 */
#include "board/turns/TurnHandlerProvider.h"

#include "foundation/match/PlayerDataHandler.h"

ITurnHandler* TurnHandlerProvider::Current() {
    TurnHandlerProvider* provider = GetInstance();
    return provider ? provider->GetTurnHandler() : nullptr;
}

ITurnHandler* TurnHandlerProvider::GetTurnHandler() {
    // After destruction has begun, a late request creates nothing.
    if (!_turnHandler && !IsDestroyed())
        Variants::Create(*PlayerDataHandler::GetPlayerData(), _turnHandler);
    return _turnHandler;
}
