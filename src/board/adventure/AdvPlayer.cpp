/*
 * Lets a human seat play through screen buttons. InitializePawns makes one per pawn, the turn
 * methods show or hide them after the base class has done its part, and a press comes back through
 * the two UsingButton methods, which check it before acting. Seats that are not human have no
 * buttons, so showing and hiding does nothing there.
 */
#include "board/adventure/AdvPlayer.h"

#include "engine/scene/SceneObjects.h"
#include "engine/world/WorldCamera.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "online/MultiplayerStatus.h"

void AdvPlayer::InitializePawns(int noOfPawns, int /*totalPlayers*/) {
    SpawnPawns(noOfPawns, EGameName::SnakeAdventure);
    if (!IsHuman())
        return;
    for (APawn* pawn : std::as_const(allPawns))
        AddPawnButton(pawn);
    ShowPawnButtons(false);
}

void AdvPlayer::AddPawnButton(APawn* pawn) {
    // Without a panel the pawn simply gets no button, and the rest of the setup goes on.
    const auto* panel = FindComponent<PawnInteractPanel>();
    if (!panel)
        return;
    QQuickItem* button = Instantiate(_pawnInteractButtonTemplate, panel->pawnButtonPanel,
                                     {{"pawn", QVariant::fromValue(pawn)}, {"seat", QVariant::fromValue(this)}});
    if (!button)
        return;
    _pawnButtons.append(button);

    const auto follow = [button, object = pawn->Object()] {
        const WorldCamera* camera = WorldCamera::Main();
        // The pawn's place goes from world to screen and then into the coordinates of the button's
        // parent, which setPosition expects.
        button->setPosition(camera->mapToItem(button->parentItem(), camera->WorldToScreen(object->Position())));
    };
    // Places the button now, as the signal comes only with the pawn's next move. With the button
    // as context, the connection ends when it is destroyed.
    follow();
    connect(pawn->Object(), &WorldObject::localPositionChanged, button, follow);
}

void AdvPlayer::ShowPawnButtons(bool shown) {
    for (QQuickItem* button : std::as_const(_pawnButtons))
        SetActive(button, shown);
}

void AdvPlayer::InitializePlayerForDiceRoll(bool gameJustStarted) {
    APlayer::InitializePlayerForDiceRoll(gameJustStarted);
    ShowPawnButtons(true);
}

void AdvPlayer::StartTurn() {
    APlayer::StartTurn();
    ShowPawnButtons(turnIndex == 0); // A resumed online turn may begin after the roll.
}

void AdvPlayer::CleanUpTurnState() {
    APlayer::CleanUpTurnState();
    ShowPawnButtons(false);
}

void AdvPlayer::OnDisable() {
    APlayer::OnDisable();
    ShowPawnButtons(false);
}

void AdvPlayer::InteractPawnUsingButton(APawn* pawn) {
    // Called ahead of the checks, so GameManager hears of a press even when it is then refused.
    GameManager::InteractWithPawn();
    if (CurrentGame::IsThisOnlineMode() && !GameManager::LoggedInToGameplayServer())
        return;
    if (!CanChoose(pawn) || GetCurrentInteractionState() != EInteractionState::InteractPawn)
        return;
    InteractWithPawn(pawn);
    emit OnInteractedWithPawn();
}

void AdvPlayer::CheckDiceInteractionUsingButton() {
    // Online every seat is of this kind, but only the first is this device's to roll.
    if (!IsHuman() || (CurrentGame::IsThisOnlineMode() && (turnIndex != 0 || !MultiplayerStatus::IsInRoom())))
        return;
    GameManager::InteractWithDice();
    // A press outside the rolling state ends here, after GameManager was told but before the seat
    // acts or the signal goes out.
    if (GetCurrentInteractionState() != EInteractionState::RollDice)
        return;
    InteractWithDice();
    emit OnInteractedWithDice();
}
