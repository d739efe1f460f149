/*
 * Plays the rolls and moves of an online match, the player's own and the server's, one action at a
 * time. BeginAction creates the object that an action's steps are bound to, and FinishAction ends
 * it and lets the socket handler go on to the next event. A roll runs from Roll through
 * OnDiceRollComplete to FinalizeDiceRoll; a move starts in ChoosePawn or PlayServerMove and walks
 * in WalkCurrentPawn. _ownAction records what the player did and what was sent, so that
 * ReplayOwnAction can repeat after a rejoin what the server has not had.
 */
#include "match/online/OnlineMoveValidator.h"

#include "board/boards/GameBoard.h"
#include "board/seats/APlayer.h"
#include "board/turns/MoveValidatorProvider.h"
#include "dice/die/DiceProvider.h"
#include "engine/core/Random.h"
#include "foundation/hubs/GameStateEvent.h"
#include "foundation/timing/GameWait.h"
#include "match/online/IRerollAllowance.h"
#include "match/online/OnlineBotLogic.h"
#include "match/online/ServerMessages.h"

namespace {

const QString autoMoveCall = "AutoMovePawn";
const QString rerollWindowCall = "FinalizeDiceRollAfterRerollTimerComplete";
const QString moveReportCall = "SendPawnMovedData";
const QString replayCall = "ReplayOwnAction";

constexpr double moveReportDelay = 0.5;
constexpr float rerollTimeShare = 0.4f; ///< Of the turn must be left for a reroll to be offered.

NewDice& Die() {
    return *DiceProvider::Instance()->GetCurrentDice();
}

/// Where a pawn that lands on `index` comes to rest.
int RestingIndex(int index) {
    const GameBoard& board = *GameBoard::Instance();
    // Only one platform is followed: if its end is itself the start of another, the pawn still
    // rests there.
    for (const PlatformData* movers : {&board.rewardingPlatforms, &board.unRewardingPlatforms}) {
        if (movers->IsPlatformPresentAt(index))
            return movers->GetEndIndexFromStartpoint(index);
    }
    return index;
}

} // namespace

OnlineMoveValidator* OnlineMoveValidator::Current() {
    // Null when the current validator is of another kind, as outside an online match.
    return qobject_cast<OnlineMoveValidator*>(MoveValidatorProvider::Current());
}

bool OnlineMoveValidator::IsAutoMoveAvailable(const PawnList& pawns) {
    return !pawns.isEmpty() && AMoveValidator::IsAutoMoveAvailable(pawns);
}

void OnlineMoveValidator::OnCreate() {
    // Every online match begins with none of the last one's switches.
    MultiplayerStatus::ResetMatchFlags();
    connect(MultiplayerStatus::Events(), &MultiplayerStatus::OnAutoMoveEnabled, this,
            &OnlineMoveValidator::HandleAfkModeEnabled);
    _socketHandler = SocketHandler::GetInstance();
    if (!_socketHandler)
        return;
    connect(_socketHandler, &SocketHandler::diceRolledEvent, this, &OnlineMoveValidator::OnNetworkDiceRolled);
    connect(_socketHandler, &SocketHandler::pawnMoveEvent, this, &OnlineMoveValidator::OnNetworkPawnMoved);
    connect(_socketHandler, &SocketHandler::reconnectionSuccessEvent, this, &OnlineMoveValidator::NoteSnapshot);
    // What went out on a connection that has dropped may not have got there.
    connect(_socketHandler, &SocketHandler::disconnectEvent, this, [this] {
        // With both marks cleared, a replay sends the roll and the move again; the record of the
        // action itself is kept.
        if (_ownAction)
            _ownAction->rollSent = _ownAction->moveSent = false;
    });
}

void OnlineMoveValidator::OnDestroy() {
    MultiplayerStatus::ResetMatchFlags();
}

void OnlineMoveValidator::OnStart() {
    _turnHandler = OnlineTurnHandler::Current();
    // The time away counts from the start of the match until the player first ends it through
    // DisableAFKMode.
    _previousAfkTime = Clock::RealTime();
    connect(_turnHandler, &OnlineTurnHandler::turnAbandoned, this, &OnlineMoveValidator::AbandonTurn);
}

// Actions

void OnlineMoveValidator::BeginAction() {
    // This destroys the object of any earlier action, so a step still held for that one finds its
    // pointer null.
    _action = std::make_unique<QObject>();
}

void OnlineMoveValidator::FinishAction() {
    // The exchange makes a second call do nothing, so one action cannot finish two events.
    if (std::exchange(_action, nullptr) && _socketHandler)
        _socketHandler->FinishRunningEvent();
}

// Wraps a stage of the current action, so BeginAction must come first. A stage that throws would
// leave the running event open and hold up the ones behind it, so the failure ends the action. The
// guarded pointer limits this to the action the step was made for: if that has been replaced
// meanwhile, the new one is left running.
Callback<> OnlineMoveValidator::Step(std::function<void()> step) {
    return {_action.get(), [this, step = std::move(step), action = QPointer<QObject>(_action.get())] {
                try {
                    step();
                } catch (const std::exception& failure) {
                    Log::Warning(QStringLiteral("A move could not be played: %1").arg(failure.what()));
                    TelemetryInit::CrashExceptionLog(failure);
                    if (action)
                        FinishAction();
                }
            }};
}

// Drops the action without finishing its event, and with it the waits that would act for the old
// turn. _ownAction stays, because a rejoin may still need it.
void OnlineMoveValidator::AbandonTurn() {
    _action.reset();
    _replayingRoll = false;
    MultiplayerStatus::diceDataSendPending = false;
    GameWait::CancleWait(this, autoMoveCall);
    GameWait::CancleWait(this, moveReportCall);
    CloseRerollWindow();
}

void OnlineMoveValidator::CloseRerollWindow() {
    GameWait::CancleWait(this, rerollWindowCall);
    emit OnDiceRerollAvaialble(false);
}

// Rolls

void OnlineMoveValidator::OnInteractedWithDice(APlayer* player) {
    // A replay keeps its record, with the chosen pawn and the sent marks. Any other roll, a reroll
    // included, starts a new one.
    if (!_replayingRoll)
        _ownAction = OwnAction{.actionIndex = _turnHandler->GetPlayedActionIndex(), .rolled = true};
    _currentPlayer = player;
    // On a reroll this stops the first roll from being finalized and reported when its window
    // would have ended.
    GameWait::CancleWait(this, rerollWindowCall);
    player->DisableAllInteractablePawns();
    Roll(Turn()->Dice(), false);
}

void OnlineMoveValidator::OnNetworkDiceRolled(const DiceRollData& roll) {
    const bool isRolling = ServerMessages::Attempt("Network dice roll exception", [&] {
        _currentPlayer = &_turnHandler->SeatOf(roll.index);
        Turn()->index = _currentPlayer->turnIndex;
        Turn()->SetDice(ServerMessages::CheckedDice(roll.dice));
        AbandonTurn();
        _socketHandler->WaitForCurrentActionToComplete();
        const bool forThePlayer = _currentPlayer->turnIndex == 0;
        if (forThePlayer) {
            _currentPlayer->UpdatePlayerState(EInteractionState::NotActive); // Too late for a tap.
            EnableAFKBotMode();
        }
        Roll(roll.dice, forThePlayer);
    });
    // No step was started that could finish the event, so it is finished here.
    if (!isRolling)
        _socketHandler->FinishRunningEvent();
}

void OnlineMoveValidator::Roll(int dice, bool byServer) {
    // Kept until the die has come to rest, when OnDiceRollComplete reads and clears it.
    _serverRolled = byServer;
    BeginAction();
    Die().RollRequiredDice(dice, {_action.get(), Step([this, dice] { OnDiceRollComplete(dice); })});
}

void OnlineMoveValidator::OnDiceRollComplete(int dice) {
    QList<int>& rerolls = Turn()->reRollDice;
    // Taken before the turn is checked, so every completed roll uses up one entry, whoever's turn
    // it is.
    ExpectedRerollDice = rerolls.isEmpty() ? Random::Range(1, 7) : rerolls.takeFirst();
    if (!_turnHandler->IsThisMyTurn()) {
        FinalizeDiceRoll(dice, false);
        return;
    }

    emit OnDiceRerollAvaialble(false);
    _currentPlayer = _turnHandler->GetCurrentTurnPlayer();
    if (std::exchange(_replayingRoll, false)) {
        // The player has had the reroll window for this roll already.
        FinalizeDiceRoll(dice, !(_ownAction && _ownAction->rollSent));
        // A pawn that the player had already chosen goes before any automatic choice.
        if (ReplayMove())
            return;
        if (MultiplayerStatus::IsAutoMoveEnabled())
            MoveWhileAway();
        else
            MoveIfThereIsNoChoice();
        return;
    }
    if (std::exchange(_serverRolled, false)) {
        // Neither undone nor reported again: the server made this roll, and its clock for the move runs.
        FinalizeDiceRoll(dice, false);
        if (MultiplayerStatus::IsAutoMoveEnabled())
            MoveWhileAway();
        else
            MoveIfThereIsNoChoice();
        return;
    }
    // Marks a roll that the server has not been told of. If the player picks a pawn while the
    // reroll window is open, ChoosePawn sees the mark and sends the roll first.
    MultiplayerStatus::diceDataSendPending = true;
    if (MultiplayerStatus::IsAutoMoveEnabled()) {
        FinalizeDiceRoll(dice, true);
        MoveWhileAway();
    } else if (MayOfferReroll()) {
        // The pawns can be tapped during the window, but the report and FinishAction wait until it
        // ends, since a reroll may still replace this value.
        FinalizeDiceRollBeforeDiceReroll(dice);
        emit OnDiceRerollAvaialble(true);
        GameWait::Wait(
            this, rerollWindowCall, [this, dice] { FinalizeDiceRollAfterRerollTimerComplete(dice, true); },
            rerollWindow);
    } else {
        FinalizeDiceRoll(dice, true);
        MoveIfThereIsNoChoice();
    }
}

bool OnlineMoveValidator::MayOfferReroll() const {
    // With a maxTime of 10, a roll made with 5 left may be undone, and one made with 3 left may
    // not.
    if (!MultiplayerStatus::RerollActive || Turn()->time <= rerollTimeShare * Turn()->maxTime)
        return false;
    const auto* allowance = FindComponent<IRerollAllowance>();
    return allowance && !allowance->IsMaxReRollCountReached();
}

void OnlineMoveValidator::OpenPawnChoice(int dice) {
    Turn()->SetDice(dice);
    // With nothing to move the seat becomes NotActive, so ChoosingSeat returns null and the
    // automatic moves that follow do nothing.
    const bool canMove = !_currentPlayer->GetInteractablePawns(dice, true).isEmpty();
    _currentPlayer->UpdatePlayerState(canMove ? EInteractionState::InteractPawn : EInteractionState::NotActive);
}

void OnlineMoveValidator::FinalizeDiceRoll(int dice, bool sendDataToServer) {
    CloseRerollWindow();
    OpenPawnChoice(dice);
    if (sendDataToServer)
        SendDiceRollToServer(dice);
    GameManager::NotifyDiceRollComplete(dice);
    // Last, because it lets the next event start, and by then the seat's state and the report must
    // be settled.
    FinishAction();
}

void OnlineMoveValidator::FinalizeDiceRollBeforeDiceReroll(int dice) {
    OpenPawnChoice(dice);
    GameManager::SetPawnInteractionAvailable(ChoosingSeat() != nullptr);
}

void OnlineMoveValidator::FinalizeDiceRollAfterRerollTimerComplete(int dice, bool sendDataToServer) {
    FinalizeDiceRoll(dice, sendDataToServer);
    MoveIfThereIsNoChoice();
}

void OnlineMoveValidator::SendDiceRollToServer(int dice) {
    // Cleared even if sending fails; the failure is kept in rollSent instead, and a replay then
    // sends the roll again.
    MultiplayerStatus::diceDataSendPending = false;
    const int actionIndex = _turnHandler->GetPlayedActionIndex();
    const bool sent = _socketHandler->SendDiceRollData(
        {.index = _turnHandler->GetCurrentServerIndex(), .dice = dice, .actionIndex = actionIndex});
    // The record may belong to another action by now, and its mark must not change for this one.
    if (_ownAction && _ownAction->actionIndex == actionIndex)
        _ownAction->rollSent = sent;
}

// Moves

void OnlineMoveValidator::OnInteractedWithPawn(APawn* aPawn) {
    const EInteractionState state = aPawn->OwnerPlayer->GetCurrentInteractionState();
    // The first choice takes the seat out of InteractPawn, so a second tap, or an automatic move
    // that comes after a tap, ends here.
    if (state != EInteractionState::InteractPawn) {
        Log::Info(QStringLiteral("seems network pawn has already moved  , and interactState is %1").arg(int(state)));
        return;
    }
    const int actionIndex = _turnHandler->GetPlayedActionIndex();
    if (!_ownAction || _ownAction->actionIndex != actionIndex)
        _ownAction = OwnAction{.actionIndex = actionIndex}; // The server rolled for the player.
    // Kept as a place in allPawns, where ReplayMove looks it up after a rejoin.
    _ownAction->pawn = int(aPawn->OwnerPlayer->allPawns.indexOf(aPawn));
    _ownAction->moveSent = false;
    ChoosePawn(aPawn, true);
}

// Shared by taps, automatic moves and replays. A replay passes false for `report` when the move
// has already been sent.
void OnlineMoveValidator::ChoosePawn(APawn* aPawn, bool report) {
    GameWait::CancleWait(this, autoMoveCall);
    CloseRerollWindow();
    // The server must have the roll before the move that uses it.
    if (MultiplayerStatus::diceDataSendPending)
        SendDiceRollToServer(Turn()->Dice());

    _currentPlayer = aPawn->OwnerPlayer;
    _currentPawn = aPawn;
    // The move is captured now, while the pawn still stands on its starting cell. Built half a
    // second later, when the report goes out, it could name a cell along the way.
    const auto sendReport = [this, move = PreparePawnMoveDataForServerSending()] {
        const bool sent = _socketHandler->SendPawnMovedData(move);
        // In the time before the report goes out another action may have begun, whose mark must
        // stay as it is.
        if (_ownAction && _ownAction->actionIndex == move.actionIndex)
            _ownAction->moveSent = sent;
    };
    if (report)
        GameWait::Wait(this, moveReportCall, sendReport, moveReportDelay);
    BeginAction();
    WalkCurrentPawn();
}

PawnMovedData OnlineMoveValidator::PreparePawnMoveDataForServerSending() const {
    Log::Info(QStringLiteral("My pawn Current Index Is : %1").arg(_currentPawn->CurrentBoardIndex));
    return {.pawnIndex = int(_currentPlayer->allPawns.indexOf(_currentPawn)),
            .dice = Turn()->Dice(),
            .pawnBoardIndex = _currentPawn->CurrentBoardIndex,
            .index = _turnHandler->GetCurrentServerIndex(),
            .actionIndex = _turnHandler->GetPlayedActionIndex()};
}

// The player's own actions across a rejoin

void OnlineMoveValidator::NoteSnapshot(const GameData& snapshot) {
    // The turn handler and the board take the snapshot in the same call; what it leaves open is known after it.
    _shownTurn = ShownTurn{snapshot.actionIndex, snapshot.interactionState};
    GameWait::Wait(
        this, replayCall, [this] { ReplayOwnAction(); }, 0);
}

void OnlineMoveValidator::ReplayOwnAction() {
    const std::optional<ShownTurn> shown = std::exchange(_shownTurn, std::nullopt);
    if (!shown || !_ownAction || _action || !_turnHandler)
        return; // Nothing kept, or the player has already acted again.
    // The record counts only if the snapshot, the turn handler and the record agree on the action
    // and it is still the player's turn.
    if (shown->actionIndex != _ownAction->actionIndex || !_turnHandler->IsPlaying(shown->actionIndex) ||
        !_turnHandler->IsThisMyTurn()) {
        _ownAction.reset(); // That turn is over.
        return;
    }
    APlayer* seat = _turnHandler->GetCurrentTurnPlayer();
    if (shown->awaits == EOnlineInteractionState::DiceRoll && _ownAction->rolled && seat &&
        seat->GetCurrentInteractionState() == EInteractionState::RollDice) {
        Log::Info("The roll that the server has not had is played again");
        _replayingRoll = true;
        seat->InteractWithDice();
        // If the tap started no action, no OnDiceRollComplete will clear the flag, and the
        // player's next real roll would be taken for a replay.
        _replayingRoll = _replayingRoll && _action;
    } else if (shown->awaits == EOnlineInteractionState::PawnInteract) {
        ReplayMove();
    }
}

// False when no choice is open, no pawn was noted, or the noted one cannot move with this die.
// After a replayed roll the caller then falls back to the automatic moves.
bool OnlineMoveValidator::ReplayMove() {
    APlayer* seat = ChoosingSeat();
    APawn* pawn = seat && _ownAction && _ownAction->pawn ? seat->allPawns.value(*_ownAction->pawn) : nullptr;
    if (!pawn || !pawn->IsInteractable(Turn()->Dice()))
        return false;
    Log::Info("The move that the server has not had is played again");
    ChoosePawn(pawn, !_ownAction->moveSent);
    return true;
}

void OnlineMoveValidator::OnNetworkPawnMoved(const PawnMovedData& move) {
    AbandonTurn();
    BeginAction();
    // Run at once, but as a step, so that a message which fails the checks is logged and its event
    // still finished.
    Step([this, move] { PlayServerMove(move); })();
}

void OnlineMoveValidator::PlayServerMove(const PawnMovedData& move) {
    _currentPlayer = &_turnHandler->SeatOf(move.index);
    _currentPawn = _currentPlayer->allPawns.value(move.pawnIndex);
    if (!_currentPawn || move.pawnBoardIndex < BoardIndex::home ||
        move.pawnBoardIndex >= GameBoard::Instance()->GetLastIndex())
        throw std::out_of_range("The server named a pawn or a cell that is not in this match");
    Turn()->index = _currentPlayer->turnIndex;
    Turn()->SetDice(ServerMessages::CheckedDice(move.dice));
    Die().DisableInteractHighlight();

    // The message names the cell before the move. For a move of 4 from 10, a pawn on 14, or where
    // 14 leads, has made it already and the event ends. A pawn on 8 is out of step: it is put on
    // 10 first and then walks.
    if (move.pawnBoardIndex != _currentPawn->CurrentBoardIndex) {
        if (IsThisPawnValid(move)) {
            FinishAction();
            return;
        }
        _currentPawn->SetCurrentBoardIndex(RestingIndex(move.pawnBoardIndex));
    }

    if (_currentPlayer->turnIndex != 0) {
        // Another seat's move is always walked; the player's own only while the choice is still
        // open, which means that the server chose for them.
        WalkCurrentPawn();
    } else if (_currentPlayer->GetCurrentInteractionState() == EInteractionState::InteractPawn) {
        WalkCurrentPawn();
        EnableAFKBotMode();
    } else {
        FinishAction(); // The player's own move, which has been played.
    }
}

bool OnlineMoveValidator::IsThisPawnValid(const PawnMovedData& move) const {
    // A pawn that leaves home lands on the first cell whatever the die shows; from cell 10 a die
    // of 4 gives 14.
    const int landing = move.pawnBoardIndex < BoardIndex::first ? BoardIndex::first : move.pawnBoardIndex + move.dice;
    return _currentPawn->CurrentBoardIndex == landing || _currentPawn->CurrentBoardIndex == RestingIndex(landing);
}

void OnlineMoveValidator::WalkCurrentPawn() {
    _socketHandler->WaitForCurrentActionToComplete();
    _currentPlayer->DisableAllInteractablePawns();
    // The state is closed before the walk begins, so that a tap during it is turned away by
    // OnInteractedWithPawn.
    _currentPlayer->UpdatePlayerState(EInteractionState::NotActive);
    _currentPawn->MovePawn(Turn()->Dice(), Step([this] { OnPawnMoveComplete(); }));
}

void OnlineMoveValidator::CheckForExtraMove() {
    // Built from the last stage to the first, since each takes the next as its callback. They run
    // the other way round: the rewarding platform, then the unrewarding one, then captures, so
    // that opponents are looked for where the pawn finally rests. The capture stage finishes the
    // action.
    const auto capture = Step([this] {
        CheckForOpponentPawn(_currentPawn, {_action.get(), [this] { FinishAction(); }});
    });
    const auto slide = Step([this, capture] { CheckForUnrewardingPlatform(_currentPawn, capture); });
    CheckForRewardingPlatform(_currentPawn, slide);
}

void OnlineMoveValidator::ReportCaptureCheck() const {
    TelemetryInit::CrashLog("Checking for pawn kill");
}

void OnlineMoveValidator::CheckForOpponentPawn(APawn* aPawn, Callback<int> pawnKilledAction) {
    ReportCaptureCheck();
    // Every captured pawn gets its own reaction. The next event waits until all of them are home: a roll or a move
    // of a captured pawn's seat, played meanwhile, would stop its walk home, and it would neither arrive nor react.
    const auto onTheirWay = std::make_shared<int>(0);
    const auto arrive = [pawnKilledAction, onTheirWay](APawn* victim) {
        Log::Info("pawn killed ");
        // With three captured pawns the shared count goes 3, 2, 1, 0, and the callback runs once,
        // for the last arrival. Its argument is 1 for any capture and 0 for none, not the number
        // of pawns.
        if (--*onTheirWay == 0)
            pawnKilledAction(1);
        GameStateEvent::GetInstance()->NotifyPawnKillComplete(victim);
    };
    *onTheirWay = SendOpponentsHome(aPawn, {this, arrive});
    // With nobody captured no arrival will come, so the callback runs here; without it the action
    // would stay open.
    if (*onTheirWay == 0)
        pawnKilledAction(0);
}

// Moves without a tap

APlayer* OnlineMoveValidator::ChoosingSeat() const {
    // The seat for which a pawn may be picked now: the player's own, in their turn, with the
    // choice open. The automatic moves and the replay all ask this first, so they do nothing at
    // other times.
    APlayer* seat = _turnHandler && _turnHandler->IsThisMyTurn() ? _turnHandler->GetCurrentTurnPlayer() : nullptr;
    return seat && seat->GetCurrentInteractionState() == EInteractionState::InteractPawn ? seat : nullptr;
}

void OnlineMoveValidator::MoveIfThereIsNoChoice() {
    if (APlayer* seat = ChoosingSeat(); seat && IsAutoMoveAvailable(seat->GetInteractablePawns(Turn()->Dice(), true)))
        AutoMovePawn();
}

void OnlineMoveValidator::MoveWhileAway() {
    const APlayer* seat = ChoosingSeat();
    // A real choice waits one to three seconds, in which a tap by the player cancels it; a single
    // pawn goes at once.
    if (seat && seat->InteractablePawns.size() > 1)
        GameWait::Wait(
            this, autoMoveCall, [this] { AutoMovePawn(); }, Random::Range(1.f, 3.f));
    else
        AutoMovePawn();
}

void OnlineMoveValidator::AutoMovePawn() {
    // Asked again here, because the turn may have moved on during the wait.
    APlayer* seat = ChoosingSeat();
    if (!seat)
        return;
    Log::Info("Auto Move Pawn");
    if (APawn* pawn = OnlineBotLogic::GetBestPawnToMove(*seat, Turn()->Dice()))
        OnInteractedWithPawn(pawn);
}

void OnlineMoveValidator::EnableAFKBotMode() {
    // The server acting for the player does not by itself mean that they are away; the threshold
    // must also have passed since they were last known to be active.
    if (Clock::RealTime() - _previousAfkTime > afkTimeThreshold)
        MultiplayerStatus::SetIsAutoMoveEnabled(true);
}

void OnlineMoveValidator::DisableAFKMode() {
    // Restarting the clock keeps the next action by the server from switching automatic moves
    // straight on again.
    _previousAfkTime = Clock::RealTime();
    MultiplayerStatus::SetIsAutoMoveEnabled(false);
}

void OnlineMoveValidator::HandleAfkModeEnabled(bool enabled) {
    // Switching on needs nothing here: the end of the next roll reads the flag and calls
    // MoveWhileAway.
    if (enabled || !_turnHandler)
        return;
    const TurnData& turn = *_turnHandler->GetTurnData();
    if (turn.time < turn.maxTime - OnlineTurnHandler::timeReserve) {
        Log::Info("Afk mode auto move pawn not used because because there is stll time");
        return;
    }
    // The delayed pick is dropped so that the player can choose; a pawn still moves by itself
    // where there is no choice.
    GameWait::CancleWait(this, autoMoveCall);
    MoveIfThereIsNoChoice();
}
