/*
 * Spawns dice on demand, keeps them by item identifier and shows one at a time. Initialisation of
 * the seats spawns their dice ahead of play; each turn start then hides every die and enables the
 * one that belongs to the new seat. Seats with the same identifier share one die, which moves
 * between them.
 */
#include "dice/die/DiceProvider.h"

#include "board/setup/GameMaster.h"
#include "board/turns/TurnHandlerProvider.h"
#include "dice/die/DiceManager.h"
#include "engine/view/Viewport.h"
#include "engine/world/WorldCamera.h"

namespace {

QString DiceIdOf(const APlayer* seat) {
    return seat ? seat->GetInfo().InventoryID.diceId : QString();
}

NewDice* Spawn(const DieTemplate& dieTemplate) {
    const WorldCamera* camera = WorldCamera::Main();
    QQuickItem* object = Instantiate(dieTemplate.source, camera ? camera->World() : nullptr);
    SetActive(object, false);
    // The same size on screen, however far the camera is zoomed out.
    if (object && camera)
        object->setScale(camera->property("viewWidth").toDouble() * WorldObject::pixelsPerUnit / Viewport::width);
    return GetComponent<NewDice>(object);
}

} // namespace

NewDice* DiceProvider::GetCurrentDice() {
    if (!currentDice) {
        const ITurnHandler* turns = TurnHandlerProvider::Current();
        currentDice = GetDiceFromId(DiceIdOf(turns ? turns->GetCurrentTurnPlayer() : nullptr));
    }
    return currentDice;
}

NewDice* DiceProvider::GetDiceFromId(const QString& diceId) {
    if (diceId.isEmpty()) {
        Log::Info("no dice id found");
        // The substitute is not empty, so this recurses only once, and all seats without an
        // identifier share the die stored under it.
        return GetDiceFromId("defaultID");
    }
    // A QPointer turns null when its die is destroyed, so a lost die is spawned again, just as one
    // that was never made.
    if (!allSpawnedDice.value(diceId))
        allSpawnedDice.insert(diceId, Spawn(DiceManager::Instance()->GetDiceTemplateWithId(diceId)));
    return allSpawnedDice.value(diceId);
}

void DiceProvider::OnCreate() {
    if (ITurnHandler* turns = TurnHandlerProvider::Current())
        connect(turns, &ITurnHandler::TurnStartEvent, this, &DiceProvider::OnTurnStart);
    if (GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &DiceProvider::SpawnDice);
}

void DiceProvider::SpawnDice(const PlayerList& players) {
    for (const APlayer* seat : players) {
        if (seat && seat->IsSeated())
            GetDiceFromId(DiceIdOf(seat));
    }
}

void DiceProvider::OnTurnStart() {
    // Hiding comes before enabling, because the next seat's die may be the very one shown last.
    for (NewDice* die : std::as_const(allSpawnedDice)) {
        if (die)
            die->DisableDice();
    }
    ITurnHandler* turns = TurnHandlerProvider::Current();
    const APlayer* seat = turns->GetCurrentTurnPlayer();
    currentDice = seat ? GetDiceFromId(DiceIdOf(seat)) : nullptr;
    if (currentDice)
        currentDice->EnableDice(turns->GetTurnData());
}
