/*
 * Picks the template that a pawn is built from and logs when the game is paused or resumed.
 */
#include "board/items/PawnManager.h"

#include "foundation/hubs/GameManager.h"

QQmlComponent* PawnManager::GetPawnTemplateWithID(const QString& id, EGameName gameName) const {
    if (gameName == EGameName::SnakeAdventure)
        return _adventurePawn;
    // The default is tried again because Resolve returns it only for a missing item, not for one
    // without a template for this game.
    for (const PawnProvider* item : {Resolve(id), defaultItem.data()}) {
        if (QQmlComponent* pawn = item ? item->GetPawnByGameName(gameName) : nullptr)
            return pawn;
    }
    return nullptr;
}

void PawnManager::OnStart() {
    connect(GameManager::Events(), &GameManager::onGamePaused, this,
            [](bool paused) { Log::Info(paused ? "Game pausedTrue" : "Game pausedFalse"); });
}
