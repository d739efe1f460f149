/*
 * Subscribes to the hub's turn-start signal when the component starts, and checks at each signal
 * whose turn it is. Without a hub it stays silent.
 */
#pragma once

#include "board/seats/APlayer.h"
#include "board/turns/TurnHandlerProvider.h"
#include "foundation/hubs/GameStateEvent.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/sound/VibrationSystem.h"

/// Vibrates when the turn passes to someone who holds this device.
class InGameVibrationPlayer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void HandleTurnStart(bool /*gameJustStarted*/) const {
        // The signal does not carry the seat, so it is asked of the turn handler.
        const ITurnHandler* turns = TurnHandlerProvider::Current();
        const APlayer* seat = turns ? turns->GetCurrentTurnPlayer() : nullptr;
        // Online, other humans play on their own devices, so only seat 0 counts; offline, every
        // human seat shares this one.
        if (seat && (CurrentGame::IsThisOnlineMode() ? seat->turnIndex == 0 : seat->IsHuman()))
            VibrationSystem::Vibrate();
    }

protected:
    void OnStart() override {
        if (const auto* hub = GameStateEvent::GetInstance())
            connect(hub, &GameStateEvent::onTurnStart, this, &InGameVibrationPlayer::HandleTurnStart);
    }
};
