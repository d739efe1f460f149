/*
 * Runs one seat's part of a match: it creates the pawns, follows the turn through its interaction
 * states and passes a roll or a chosen pawn to the current move validator. A turn usually goes
 * from InitializePlayerForDiceRoll through a camera press and CheckForInteraction to the dice or
 * the pawn branch, until CleanUpTurnState closes the seat. `_playerState` decides which branch a
 * press takes, and both Interact methods check it again because they can be called without a
 * press. Initialize must come before SpawnPawns, which uses the seat's index, colour and
 * inventory.
 */
#include "board/seats/APlayer.h"

#include "board/boards/GameBoard.h"
#include "board/items/PawnManager.h"
#include "board/seats/IPlayerFavour.h"
#include "board/turns/IDie.h"
#include "board/turns/MoveValidatorProvider.h"
#include "board/turns/TurnHandlerProvider.h"
#include "engine/core/Random.h"
#include "engine/world/WorldCamera.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/hubs/GameStateEvent.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/timing/GameWait.h"
#include "online/MultiplayerStatus.h"

namespace {

bool IsInteractionAvailable() {
    const ITurnHandler* turns = TurnHandlerProvider::Current();
    return turns && turns->IsInteractionAvailable();
}

// An offline match has no room to lose, so it is never cut off.
bool IsCutOff() {
    return CurrentGame::IsThisOnlineMode() && !MultiplayerStatus::IsInRoom();
}

} // namespace

// An Empty placeholder keeps `_playerInfo` from being null, so GetInfo and the properties can be
// read before Initialize; until then the seat answers as not seated.
APlayer::APlayer() : _playerInfo(std::make_shared<PlayerInfo>(QString(), EPlayerType::Empty, EPlayerColor::Red)) {}

void APlayer::Initialize(std::shared_ptr<PlayerInfo> playerInfo, int index, int playableIndex) {
    _playerInfo = std::move(playerInfo);
    turnIndex = index;
    PlayableIndex = playableIndex;
    _stats.Init(this);
    // Comes last, because the index, colour and seated properties are read again on this signal.
    emit initialized();
}

void APlayer::OnStart() {
    if (const WorldCamera* camera = WorldCamera::Main())
        connect(camera, &WorldCamera::pressed, this, &APlayer::CheckForInteraction);
}

void APlayer::OnEnable() {
    ShowPawns(true);
}

void APlayer::OnDisable() {
    ShowPawns(false);
}

// The pawns belong to the seat, but are its siblings so that all pawns share one drawing order.
void APlayer::ShowPawns(bool shown) {
    for (const APawn* pawn : std::as_const(allPawns)) {
        if (pawn)
            SetActive(pawn->Item(), shown);
    }
}

void APlayer::SpawnPawns(int noOfPawns, EGameName gameName) {
    // The list is emptied before the old pawns are destroyed, so `allPawns` does not keep pointers
    // to them.
    for (const APawn* previous : std::exchange(allPawns, {})) {
        if (previous)
            Destroy(previous->Item());
    }
    QQmlComponent* pawnTemplate =
        PawnManager::Instance()->GetPawnTemplateWithID(GetInfo().InventoryID.pawnId, gameName);
    for (int number = 0; number < noOfPawns; ++number) {
        auto* pawn = GetComponent<APawn>(Instantiate(pawnTemplate, Item()->parentItem()));
        if (!pawn || !PositionProvider())
            throw std::runtime_error("A seat needs a pawn template and a position provider");
        allPawns.append(pawn);
        // The same mask is used for the hit test in CheckForPawnInteraction, so a press finds the
        // pawns of this seat's colour.
        pawn->Object()->SetHitLayer(PlayerMask());
        pawn->Init(this);
        pawn->InitializeStartPos(PositionProvider()->GetPawnSpawnPos(turnIndex, number));
    }
}

void APlayer::InitializePlayerForDiceRoll(bool gameJustStarted) {
    _rolledThisTurn = false;
    SetInTurn(true);
    UpdatePlayerState(EInteractionState::RollDice);
    if (GameStateEvent* events = GameStateEvent::GetInstance())
        events->OnTurnStart(gameJustStarted);

    if (CurrentGame::IsThisOnlineMode() && MultiplayerStatus::IsAutoMoveEnabled()) {
        // The setting is checked again after the delay, since it may have been switched off
        // meanwhile. InteractWithDice checks the state itself, so the delayed call does nothing
        // when the seat is no longer waiting for a roll.
        const auto autoRollDice = [this] {
            if (MultiplayerStatus::IsAutoMoveEnabled())
                InteractWithDice();
        };
        GameWait::Wait(this, "AutoRollDice", autoRollDice, Random::Range(1, 3));
    }
}

void APlayer::StartTurn() {
    SetInTurn(true);
    emit OnTurnStart();
}

void APlayer::CleanUpTurnState() {
    // The state closes first, so presses are ignored while the pawns are reset; listeners of
    // OnTurnComplete then find the seat fully out of its turn.
    UpdatePlayerState(EInteractionState::NotActive);
    DisableAllInteractablePawns();
    SetInTurn(false);
    emit OnTurnComplete();
}

void APlayer::UpdatePlayerState(EInteractionState interactionState) {
    _playerState = interactionState;
    emit OnPlayerStateUpdated(interactionState);
}

void APlayer::InteractWithDice() {
    GameWait::CancleWait(this, "InteractWithDice");
    if (_playerState != EInteractionState::RollDice || !IsInteractionAvailable() || !MoveValidator())
        return;
    MoveValidator()->OnInteractedWithDice(this);
    UpdatePlayerState(EInteractionState::NotActive);
}

void APlayer::InteractWithPawn(APawn* aPawn) {
    if (_playerState != EInteractionState::InteractPawn || !aPawn || !MoveValidator())
        return;
    if (!CurrentGame::IsThisOnlineMode()) {
        MoveValidator()->OnInteractedWithPawn(aPawn);
        // Only an offline choice resets this statistic; online, only seat 0, the local player, may
        // pass a choice on.
        _stats.ResetNoMovementLuck();
    } else if (turnIndex == 0 && IsInteractionAvailable()) {
        MoveValidator()->OnInteractedWithPawn(aPawn);
    }
}

void APlayer::CheckForInteraction(QVector3D point) {
    // Each started seat hears the camera's presses, so this test has to drop those meant for
    // another seat, for a bot or for an open panel.
    if (IsBot() || !IsActive() || _playerState == EInteractionState::NotActive || GameManager::GamePaused() ||
        GameManager::settingsOpen || GameManager::emojiPanelOpened)
        return;
    const bool choosesPawn = _playerState == EInteractionState::InteractPawn;
    Log::Info(QStringLiteral("current player state : %1").arg(choosesPawn ? "InteractPawn" : "RollDice"));
    choosesPawn ? CheckForPawnInteraction(point) : CheckForDiceInteraction(point);
}

void APlayer::CheckForPawnInteraction(QVector3D point) {
    Log::Info(QStringLiteral("Is pawn interaction available : %1")
                  .arg(GameManager::PawnInteractionAvailable() ? "True" : "False"));
    if (CurrentGame::IsThisOnlineMode() && !GameManager::PawnInteractionAvailable())
        return;
    GameManager::InteractWithPawn();
    if (IsCutOff()) {
        Log::Info("Player Disconnected from internet, cant sent pawn move data to server , Please connect and retry");
        return;
    }

    Log::Info("Trying to interact with pawn");
    const QList<WorldObject*> hits = WorldCamera::Main()->HitTestAll(point, PlayerMask());
    if (hits.isEmpty())
        Log::Info(" pawn not found ");
    // A fingertip may cover several pawns; one that cannot move must not shield one that can.
    for (const WorldObject* hit : hits) {
        auto* pawn = GetComponent<APawn>(hit);
        const bool isValid = CanChoose(pawn);
        Log::Info("hitinfo is : " + hit->objectName());
        Log::Info(QStringLiteral("interaction valid  : %1").arg(isValid ? "True" : "False"));
        if (isValid) {
            InteractWithPawn(pawn);
            emit OnInteractedWithPawn();
            // One press moves at most one pawn: the first hit that may move ends the search.
            return;
        }
    }
}

void APlayer::CheckForDiceInteraction(QVector3D point) {
    if (IsCutOff())
        return;
    GameManager::InteractWithDice();

    auto* dice = FindComponent<IDieProvider>();
    const IDie* die = dice ? dice->CurrentDie() : nullptr;
    // The topmost hit must be the current die itself, and a seat that has already rolled by a
    // press this turn is refused.
    if (!die || WorldCamera::Main()->HitTest(point, IDie::hitLayer) != die->DieObject() ||
        _playerState != EInteractionState::RollDice || _rolledThisTurn)
        return;
    InteractWithDice();
    emit OnInteractedWithDice();
    _rolledThisTurn = true;
}

bool APlayer::CanChoose(const APawn* pawn) const {
    ITurnHandler* turns = TurnHandlerProvider::Current();
    // A hit without a pawn component arrives here as null and is refused, as is a pawn of another
    // seat.
    return pawn && turns && pawn->OwnerPlayer == this && pawn->IsInteractable(turns->GetTurnData()->Dice());
}

const PawnList& APlayer::GetInteractablePawns(int dice, bool enableHighlights) {
    // Highlighted pawns invite a tap only where this device's player can give one: online, a human
    // at index 2 gets the visuals with false.
    const bool isTappable = IsHuman() && (!CurrentGame::IsThisOnlineMode() || turnIndex == 0);
    InteractablePawns.clear();
    for (APawn* pawn : std::as_const(allPawns)) {
        if (!pawn || !pawn->IsInteractable(dice))
            continue;
        InteractablePawns.append(pawn);
        if (enableHighlights)
            pawn->EnableInteractableVisuals(isTappable);
    }
    _hasMoved = !InteractablePawns.isEmpty();
    // Each call feeds the statistics, so asking twice for one roll would count it twice.
    _stats.UpdateCurrentMoveData(_hasMoved);
    return InteractablePawns;
}

void APlayer::DisableAllInteractablePawns() {
    for (APawn* pawn : std::as_const(allPawns)) {
        if (pawn)
            pawn->EnableInteractableVisuals(false);
    }
    DisableAllPawnMovement();
}

void APlayer::DisableAllPawnMovement() {
    for (APawn* pawn : std::as_const(allPawns)) {
        if (pawn)
            pawn->DisableMovingPawn();
    }
}

void APlayer::RePositionAllPawns() {
    for (APawn* pawn : std::as_const(allPawns)) {
        if (pawn && !pawn->IsOnBoard())
            pawn->SetCurrentBoardIndex(pawn->CurrentBoardIndex);
    }
}

float APlayer::GetCurrentProgress() const {
    const GameBoard* board = GameBoard::Instance();
    if (allPawns.isEmpty() || !board)
        return 0;
    int cells = 0;
    for (const APawn* pawn : allPawns)
        cells += pawn ? pawn->CurrentBoardIndex : 0;
    // With a last index of 50, two pawns at 50 and 25 give 75 / 100, or 75 percent. Two pawns at
    // home give -2 / 100, so the result can fall slightly below 0. A null pawn adds nothing but
    // still counts in the divisor.
    return static_cast<float>(cells) / static_cast<float>(allPawns.size() * board->GetLastIndex()) * 100;
}

bool APlayer::HasCompletedGame() const {
    // Null entries count as complete, so a destroyed pawn does not keep the seat from finishing.
    return std::ranges::all_of(allPawns, [](const APawn* pawn) { return !pawn || pawn->IsGameComplete(); });
}

void APlayer::SetGameCompleteRank(int rank) {
    constexpr int lastBadge = 3;
    _gameCompleteRank = rank;
    if (rank <= 0)
        return;
    // Rank 2 shows badge 2, while rank 4 shares badge 3. A rank of 0 or less is stored above but
    // leaves the badge as it was.
    _badge = std::min(rank, lastBadge);
    emit badgeChanged();
}

float APlayer::GetGapFavour() const {
    const auto* favour = GetComponent<IPlayerFavour>(Item());
    // The favour component is optional; without one the gap is not changed.
    return favour ? favour->ProgressGapChange() : 0;
}

float APlayer::GetRankFavour() const {
    const auto* favour = GetComponent<IPlayerFavour>(Item());
    return favour ? favour->RankAmountChange() : 0;
}

IPositionProvider* APlayer::PositionProvider() const {
    // Inactive children are searched too, so the provider is found even while its item is switched
    // off.
    return GetComponentInChildren<IPositionProvider>(Item(), Inactive::Include);
}

IMoveValidator* APlayer::MoveValidator() const {
    return MoveValidatorProvider::Current();
}

void APlayer::SetYaw(float degrees) {
    // The exchange stores the new angle and returns the old one, so the signal is sent only on a
    // real change.
    if (std::exchange(_yaw, degrees) != degrees)
        emit yawChanged();
}

void APlayer::SetInTurn(bool inTurn) {
    // StartTurn after InitializePlayerForDiceRoll sets the same value again and therefore sends no
    // second signal.
    if (std::exchange(_inTurn, inTurn) != inTurn)
        emit inTurnChanged();
}

QString APlayer::PlayerMask() const {
    return EnumName(_playerInfo->playerColor);
}
