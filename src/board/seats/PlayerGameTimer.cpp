/*
 * Drives the countdown ring of one seat from the shared online turn handler. Turn and state
 * signals of the seat start or stop the ring, and frame updates run just while it counts. The end
 * of a dice roll or of the time also switches pawn taps on or off in GameManager.
 */
#include "board/seats/PlayerGameTimer.h"

#include "board/turns/TurnHandlerProvider.h"
#include "foundation/hubs/GameManager.h"

// Null when the current handler is missing or is not an online one; OnStart then connects nothing.
IOnlineTurnHandler* PlayerGameTimer::TurnHandler() {
    return qobject_cast<IOnlineTurnHandler*>(TurnHandlerProvider::Current());
}

bool PlayerGameTimer::IsCurrentSeat() const {
    return TurnHandler() && TurnHandler()->GetCurrentTurnPlayer() == _player;
}

void PlayerGameTimer::OnStart() {
    SetFrameUpdates(false);
    _player = GetComponent<APlayer>(Item());
    if (!_player || !TurnHandler())
        return;
    connect(_player, &APlayer::OnTurnStart, this, &PlayerGameTimer::HandleTurnStart);
    connect(_player, &APlayer::OnTurnComplete, this, &PlayerGameTimer::StopRing);
    connect(_player, &APlayer::OnPlayerStateUpdated, this, &PlayerGameTimer::HandleStateUpdate);
    connect(GameManager::Events(), &GameManager::onDiceRollComplete, this, &PlayerGameTimer::HandleDiceRollComplete);
}

void PlayerGameTimer::HandleTurnStart() {
    StopRing();
    if (!IsCurrentSeat())
        return;
    Log::Info(QStringLiteral("turn start time is : %1").arg(TurnHandler()->GetTurnData()->time));
    StartRing();
    TurnHandler()->ResetTimer();
}

void PlayerGameTimer::HandleStateUpdate(EInteractionState state) {
    if (!IsCurrentSeat()) {
        StopRing();
        return;
    }
    // NotActive leaves a running ring as it is; the die's holder is shown either way.
    if (state != EInteractionState::NotActive)
        StartRing();
    ShowDiceHolder(true);
}

void PlayerGameTimer::HandleDiceRollComplete() {
    ShowDiceHolder(false);
    // Asks for the player whose turn it is, not for this seat, because the hub signal reaches the
    // timers of all seats.
    const APlayer* current = TurnHandler()->GetCurrentTurnPlayer();
    const bool choosesPawn = current && current->GetCurrentInteractionState() == EInteractionState::InteractPawn;
    GameManager::SetPawnInteractionAvailable(choosesPawn);
    Log::Info(QStringLiteral("dice roll finalized  and current interaction state is : %1")
                  .arg(choosesPawn ? "InteractPawn" : "NotActive"));
    if (choosesPawn)
        TurnHandler()->ResetTimer();
}

void PlayerGameTimer::OnFrame() {
    if (!IsCurrentSeat()) {
        StopRing();
        return;
    }
    const TurnData& turn = *TurnHandler()->GetTurnData();
    // Time counts down, and the ring is full two units before the maximum has passed in full
    // terms: with maxTime 15 and time 6.5, 1 - 6.5 / 13 gives 0.5. At time 14 the result is
    // negative and clamps to 0. The lower bound of 1 keeps a short maxTime from dividing by zero.
    _fill = std::clamp(1 - turn.time / std::max(turn.maxTime - 2, 1.f), 0.f, 1.f);
    emit ringChanged();
    if (turn.time > 0)
        return;
    // Time ran out before a pawn was chosen, so late taps are shut out.
    if (_player->GetCurrentInteractionState() == EInteractionState::InteractPawn)
        GameManager::SetPawnInteractionAvailable(false);
    StopRing();
    Log::Info("timer complete !!!!");
}

void PlayerGameTimer::StartRing() {
    _startCountdown = true;
    SetFrameUpdates(true);
    ShowDiceHolder(true);
}

void PlayerGameTimer::StopRing() {
    _startCountdown = false;
    SetFrameUpdates(false);
    emit ringChanged();
}

void PlayerGameTimer::ShowDiceHolder(bool shown) {
    _diceHolderShown = shown;
    emit ringChanged();
}
