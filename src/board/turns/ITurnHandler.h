#pragma once

#include "board/Pieces.h"
#include "board/turns/TurnData.h"
#include "engine/scene/SceneComponent.h"

#include <memory>

/// Decides whose turn it is. A game scene has one, made by `TurnHandlerProvider`.
class ITurnHandler : public SceneComponent {
    Q_OBJECT
public:
    virtual void StartGame() = 0;
    virtual void StartTurn(std::shared_ptr<TurnData> turnData) = 0;
    virtual void FinishTurn(std::shared_ptr<TurnData> turnData) = 0;
    /// Receives the four seats once they are ready.
    virtual void PopulatePlayersData(const PlayerList& players) = 0;
    virtual void NotifyGameStart() { emit GameStartEvent(); }
    /// The same record for the whole match; never null.
    virtual std::shared_ptr<TurnData> GetTurnData() = 0;
    /// Null before the first turn.
    virtual APlayer* GetCurrentTurnPlayer() const = 0;
    /// Whether the current seat may still tap the die or a pawn.
    virtual bool IsInteractionAvailable() const = 0;

signals:
    /// A seat's turn has started and its dice value is known.
    void TurnStartEvent();
    void TurnFinishEvent();
    void GameStartEvent();
};

/// What the board needs, beyond that, of a handler whose turns come from the server.
class IOnlineTurnHandler : public ITurnHandler {
    Q_OBJECT
public:
    /// Gives the current seat its full time again.
    virtual void ResetTimer() = 0;
    /// The local seat of a server seat; -1 when there is none.
    virtual int GetModifiedTurnIndex(int serverIndex) const = 0;
};
