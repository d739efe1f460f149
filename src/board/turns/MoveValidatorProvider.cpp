/*
 * Creates the match's validator on the first request, which may come before this component's own
 * create hook, and returns that one afterwards.
 */
#include "board/turns/MoveValidatorProvider.h"

#include "foundation/match/PlayerDataHandler.h"

IMoveValidator* MoveValidatorProvider::Current() {
    MoveValidatorProvider* provider = GetInstance();
    return provider ? provider->GetMoveValidator() : nullptr;
}

IMoveValidator* MoveValidatorProvider::GetMoveValidator() {
    // A request during teardown must not create a new validator.
    if (!_moveValidator && !IsDestroyed())
        Variants::Create(*PlayerDataHandler::GetPlayerData(), _moveValidator);
    return _moveValidator;
}
