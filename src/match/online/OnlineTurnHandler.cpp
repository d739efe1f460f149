/*
 * Plays the server's turn messages on the board. A turn start or a snapshot is copied into the one
 * shared turn data, the seat is looked up by its translated number, and signals tell the rest of
 * the scene. Each socket handler ends by releasing the event queue, without which the next message
 * would not be played. Between messages the countdown runs down locally, frame by frame. The Ludo
 * variant keeps this cycle and replaces the seat translation.
 */
#include "match/online/OnlineTurnHandler.h"

#include "board/setup/GameMaster.h"
#include "board/turns/TurnHandlerProvider.h"
#include "dice/die/DiceProvider.h"
#include "foundation/match/CurrentGame.h"
#include "match/online/NetworkIndexProvider.h"
#include "match/online/ServerMessages.h"
#include "online/resume/ReconnectionHandler.h"

using ServerMessages::Attempt;

namespace {

constexpr double frozenGameWait = 5;
constexpr float transitTime = 1; ///< Allowed for a message's way here.

} // namespace

OnlineTurnHandler* OnlineTurnHandler::Current() {
    return qobject_cast<OnlineTurnHandler*>(TurnHandlerProvider::Current());
}

void OnlineTurnHandler::OnCreate() {
    // Connected before the socket is looked up, so the seats are filled even without one. The slot
    // is virtual, so the Ludo override is the one that runs at a Ludo board.
    if (GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &OnlineTurnHandler::PopulatePlayersData);
    _socketHandler = SocketHandler::GetInstance();
    if (!_socketHandler)
        return;
    connect(_socketHandler, &SocketHandler::TurnStartEvent, this, &OnlineTurnHandler::OnNetworkTurnStart);
    connect(_socketHandler, &SocketHandler::TurnFinishEvent, this, &OnlineTurnHandler::OnNetworkTurnFinish);
    connect(_socketHandler, &SocketHandler::reconnectionSuccessEvent, this,
            &OnlineTurnHandler::HandleOnPlayerReconnected);
}

void OnlineTurnHandler::OnFrame() {
    // There is no floor: the time may go below zero, and IsInteractionAvailable is false from zero
    // down.
    _turnData->time -= Clock::DeltaTime();
}

APlayer* OnlineTurnHandler::GetCurrentTurnPlayer() const {
    return CurrentTurnPlayer;
}

bool OnlineTurnHandler::IsThisMyTurn() const {
    const NetworkIndexProvider* seats = NetworkIndexProvider::GetInstance();
    // Both sides are server numbers, so no translation to local seats is needed here.
    return seats && seats->GetMyNetworkIndex() == _currentServerIndex;
}

int OnlineTurnHandler::GetModifiedTurnIndex(int serverIndex) const {
    const NetworkIndexProvider* seats = NetworkIndexProvider::GetInstance();
    const bool isInMatch = serverIndex >= 0 && serverIndex < GameMaster::GetInstance()->GetTotalPlayers();
    // For an unknown seat the -1 makes the list lookup in SeatOf yield null, which it turns into
    // an exception.
    return seats && isInMatch ? seats->GetModifiedTurnIndex(serverIndex) : -1;
}

APlayer& OnlineTurnHandler::SeatOf(int serverIndex) const {
    APlayer* seat = AllPlayers.value(GetModifiedTurnIndex(serverIndex));
    if (!seat || !seat->IsSeated())
        throw std::out_of_range("The server named a seat that is not in this match");
    return *seat;
}

void OnlineTurnHandler::ResetTimer() {
    // While a snapshot is being resumed, the remaining time taken from it must stand; a full
    // countdown would promise the player time that the server does not give. Otherwise a maxTime
    // of 15 starts the countdown at 12.
    if (!_isReconnecting)
        _turnData->time = _turnData->maxTime - timeReserve;
    Log::Info(QStringLiteral("timer should be reset to %1 and is reconnecting : %2")
                  .arg(_turnData->maxTime - timeReserve)
                  .arg(_isReconnecting ? "True" : "False"));
}

void OnlineTurnHandler::PopulatePlayersData(const PlayerList& players) {
    // Has to come before the queue is released below, because turn messages look up their seats in
    // this list.
    AllPlayers = players;
    if (_socketHandler) {
        _socketHandler->RequestReconnection();
        _socketHandler->FinishRunningEvent();
    }
    Invoke(
        "TryStartingFrozenGame", [this] { TryStartingFrozenGame(); }, frozenGameWait);
}

void OnlineTurnHandler::TryStartingFrozenGame() {
    // Nothing is frozen once a first turn has started, a snapshot has shown a turn under way, or
    // the game is over.
    if (!FirstTimeStart || _hasResumedTurn || GameManager::GameOver())
        return;
    if (auto* reconnection = FindComponent<ReconnectionHandler>())
        reconnection->ReconnectToRoom();
    Log::Info("trying to open frozen game");
}

void OnlineTurnHandler::AdoptTurn(const auto& turn) {
    // SeatOf throws before anything is assigned, so a bad seat number leaves the previous turn's
    // data whole. Both indices are set because StartTurn copies nextIndex over index.
    _turnData->index = _turnData->nextIndex = SeatOf(turn.index).turnIndex;
    // The server's counter stays as it was last sent: a late turn from the queue is not where the server is.
    _playedActionIndex = turn.actionIndex;
    _currentServerIndex = turn.index;
    _turnData->dices.clear();
    _turnData->reRollDice.clear();
    _turnData->SetDice(turn.dice);
    _turnData->time = turn.time - transitTime;
    _turnData->maxTime = turn.maxTime;
}

void OnlineTurnHandler::OnNetworkTurnStart(const TurnStartData& turn) {
    Attempt("Network Turn start exception,", [&] {
        for (APlayer* seat : std::as_const(AllPlayers))
            seat->RePositionAllPawns();
        ServerMessages::CheckedDice(turn.dice);
        AdoptTurn(turn);
        // The list is taken without its first entry, and only if all its values can be on a die:
        // 3, 5, 2 leaves 5, 2. Otherwise it stays empty, as AdoptTurn has just cleared it.
        if (std::ranges::all_of(turn.reRollDice, ServerMessages::IsDiceValue))
            _turnData->reRollDice = turn.reRollDice.mid(1);
        StartTurn(_turnData);
    });
    // Reached also when the game is over and StartTurn has returned early, so the queue does not
    // stall.
    _socketHandler->FinishRunningEvent();
}

void OnlineTurnHandler::StartTurn(std::shared_ptr<TurnData> turnData) {
    if (GameManager::GameOver()) {
        Log::Info("Game Over no need for new turn");
        return;
    }
    Attempt("Start Turn Exception", [&] {
        APlayer* seat = AllPlayers.value(turnData->nextIndex);
        if (!seat)
            throw std::out_of_range("There is no such seat");
        // A turn that a snapshot began, or whose finish was dropped with a backlog, is still open.
        if (CurrentTurnPlayer && CurrentTurnPlayer->IsInTurn())
            CurrentTurnPlayer->CleanUpTurnState();
        turnData->index = turnData->nextIndex;
        CurrentTurnPlayer = seat;
        Log::Info(QStringLiteral("current turn player index is : %1").arg(turnData->index));

        // Only the player's own seat is made ready to roll, and before its turn starts.
        // FirstTimeStart is still true here on the first turn; the exchange below clears it.
        if (IsThisMyTurn())
            seat->InitializePlayerForDiceRoll(FirstTimeStart);
        seat->StartTurn();
        // Announces the match exactly once. Resume does not clear the flag, so after a resumed
        // turn the next regular one still passes through here. TurnStartEvent goes out last, when
        // the seat and the game are already running.
        if (std::exchange(FirstTimeStart, false)) {
            GameManager::StartGame();
            StartGame();
            ReportGameStart();
        }
        NotifyTurnStart();
    });
}

void OnlineTurnHandler::ReportGameStart() const {
    TelemetryInit::AnalyticsLog("GAME_STARTED",
                                {{"GAME_MODE", EnumName(CurrentGame::GetCurrentGameMode())},
                                 {"NUMBER_OF_PAWNS", QString::number(GameMaster::GetInstance()->GetTotalPawns())}});
}

void OnlineTurnHandler::OnNetworkTurnFinish(const TurnFinishData& turn) {
    Attempt(" network Turn Finish  exception", [&] {
        _turnData->index = SeatOf(turn.index).turnIndex;
        FinishTurn(_turnData);
    });
    _socketHandler->FinishRunningEvent();
}

void OnlineTurnHandler::FinishTurn(std::shared_ptr<TurnData>) {
    Attempt("Turn Finish exception", [&] {
        // With no played counter IsPlaying is false for every action, and GetPlayedActionIndex
        // falls back to the server's last known one.
        _playedActionIndex.reset();
        emit turnAbandoned();
        // Cleans every seat, not just the current one, so a turn left open elsewhere ends here
        // too. turnAbandoned precedes this and TurnFinishEvent follows it.
        for (APlayer* seat : GameMaster::GetInstance()->GetAllInitializePlayers())
            seat->CleanUpTurnState();
        emit TurnFinishEvent();
    });
}

void OnlineTurnHandler::HandleOnPlayerReconnected(const GameData& snapshot) {
    Log::Info("trying to reconnect ......................");
    _socketHandler->WaitForCurrentActionToComplete();
    // Makes ResetTimer keep the snapshot's time. It is lowered again before the queue is released,
    // so that the turns which follow get their full countdown.
    _isReconnecting = true;
    if (!GameManager::GameOver())
        Attempt("Network Turn start exception", [&] { Resume(snapshot); });
    _isReconnecting = false;
    _socketHandler->FinishRunningEvent();
}

void OnlineTurnHandler::Resume(const GameData& snapshot) {
    emit turnAbandoned();
    if (CurrentTurnPlayer)
        CurrentTurnPlayer->CleanUpTurnState();
    AdoptTurn(snapshot);
    MultiplayerStatus::ActionIndex = snapshot.actionIndex; // Where the server is now.
    // Once set it stays set, and keeps TryStartingFrozenGame from asking for another reconnection.
    _hasResumedTurn = _hasResumedTurn || snapshot.interactionState == EOnlineInteractionState::DiceRoll ||
                      snapshot.interactionState == EOnlineInteractionState::PawnInteract;
    CurrentTurnPlayer = AllPlayers[_turnData->index];
    Log::Info(QStringLiteral("reconnection data received with time remaining : %1").arg(snapshot.time));

    const bool awaitsRoll = snapshot.interactionState == EOnlineInteractionState::DiceRoll;
    const bool hasValue = ServerMessages::IsDiceValue(snapshot.dice);
    const bool mayAct = IsThisMyTurn() && hasValue;
    // A pending roll is prepared before StartTurn, as in a regular turn, whereas a pending pawn
    // choice is restored after it. Neither happens in another player's turn or without a valid die
    // value.
    if (mayAct && awaitsRoll)
        CurrentTurnPlayer->InitializePlayerForDiceRoll(FirstTimeStart);
    CurrentTurnPlayer->StartTurn();
    if (mayAct && snapshot.interactionState == EOnlineInteractionState::PawnInteract) {
        CurrentTurnPlayer->UpdatePlayerState(EInteractionState::InteractPawn);
        GameManager::SetPawnInteractionAvailable(true);
    }
    NotifyTurnStart();
    Log::Info(QStringLiteral("current dice roll interaction state is : %1").arg(int(snapshot.interactionState)));

    // Shows a value that has already been rolled, in other players' turns too. While the roll is
    // still awaited the die is left alone, since its value has yet to be played.
    if (!awaitsRoll && hasValue) {
        NewDice* die = DiceProvider::Instance()->GetCurrentDice();
        die->DisableInteractHighlight();
        die->RollDiceImmediately(snapshot.dice);
    }
}

void OnlineLudoTurnHandler::PopulatePlayersData(const PlayerList& players) {
    // Taken before the base class releases the queue, as the first turn message already needs it
    // to find its seat.
    if (const auto room = MultiplayerStatus::CurrentRoomInfo())
        _roomPlayers = room->roomPlayers;
    OnlineTurnHandler::PopulatePlayersData(players);
}

int OnlineLudoTurnHandler::GetModifiedTurnIndex(int serverIndex) const {
    const QString playerId = _roomPlayers.value(serverIndex);
    for (const APlayer* seat : AllPlayers) {
        // Goes by id first, which holds wherever the colour has placed the player. An index
        // outside the list gives an empty id, and that must not match a seat without one.
        if (seat->IsSeated() && !playerId.isEmpty() && seat->GetInfo().playerId == playerId)
            return seat->turnIndex;
    }
    // Without a match by id, the base class's result is read as a PlayableIndex: if the seat with
    // PlayableIndex 1 has turnIndex 2, then 1 becomes 2.
    const APlayer* seat = GetPlayerFromPlayableIndex(OnlineTurnHandler::GetModifiedTurnIndex(serverIndex), AllPlayers);
    return seat ? seat->turnIndex : -1;
}

APlayer* OnlineLudoTurnHandler::GetPlayerFromPlayableIndex(int playableIndex, const PlayerList& players) {
    // Searches from the back, so the last seat wins if several share the index.
    const auto found = std::find_if(players.rbegin(), players.rend(),
                                    [&](const APlayer* seat) { return seat->PlayableIndex == playableIndex; });
    return found == players.rend() ? nullptr : found->data();
}
