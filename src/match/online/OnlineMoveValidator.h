#pragma once

#include "match/online/OnlineTurnHandler.h"
#include "match/rules/AMoveValidator.h"

/// Plays the rolls and moves of an online match: the server's as they come, and the player's own at once, which it
/// then reports. It also opens the reroll window and plays for a player who is away. Who is next is the server's word.
class OnlineMoveValidator : public AMoveValidator {
    Q_OBJECT
public:
    static constexpr double rerollWindow = 2.5;

    /// The scene's validator; null outside an online match.
    static OnlineMoveValidator* Current();
    /// There is a move, but nothing to choose.
    static bool IsAutoMoveAvailable(const PawnList& pawns);

    void OnInteractedWithDice(APlayer* player) override;
    void OnDiceRollComplete(int dice) override;
    void OnInteractedWithPawn(APawn* aPawn) override;
    /// Calls back with 1 when the first captured pawn is home.
    void CheckForOpponentPawn(APawn* aPawn, Callback<int> pawnKilledAction) override;

    void OnNetworkDiceRolled(const DiceRollData& roll);
    void OnNetworkPawnMoved(const PawnMovedData& move);

    void AutoMovePawn();
    /// Switches away mode on if the screen has not been touched for `afkTimeThreshold`.
    void EnableAFKBotMode();
    void DisableAFKMode();

    /// What the die will show if the player pays for a reroll now.
    int ExpectedRerollDice = 0;
    double afkTimeThreshold = 15;

signals:
    /// The paid reroll window opens or closes.
    void OnDiceRerollAvaialble(bool available);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void CheckForExtraMove() override;
    void OnAllMoveComplete(bool /*getNextTurn*/) override { FinishAction(); }
    virtual void ReportCaptureCheck() const;

private:
    /// Starts a roll or a walk. Its callbacks name `_action` as their receiver, so they end with it.
    void BeginAction();
    /// Releases the queue, once for each action.
    void FinishAction();
    /// `step` as a callback of the running action; its failure finishes the action.
    Callback<> Step(std::function<void()> step);
    void AbandonTurn();
    void CloseRerollWindow();

    /// `byServer`: the server rolled for the player, so the value is already known there and cannot be undone.
    void Roll(int dice, bool byServer);
    bool MayOfferReroll() const;
    void FinalizeDiceRoll(int dice, bool sendDataToServer);
    void FinalizeDiceRollBeforeDiceReroll(int dice);
    void FinalizeDiceRollAfterRerollTimerComplete(int dice, bool sendDataToServer);
    void OpenPawnChoice(int dice);
    void SendDiceRollToServer(int dice);

    void PlayServerMove(const PawnMovedData& move);
    /// Whether the pawn already stands where the move ends.
    bool IsThisPawnValid(const PawnMovedData& move) const;
    PawnMovedData PreparePawnMoveDataForServerSending() const;
    void WalkCurrentPawn();

    /// The player's seat while it waits for a pawn choice; otherwise null.
    APlayer* ChoosingSeat() const;
    void MoveIfThereIsNoChoice();
    void MoveWhileAway();
    void HandleAfkModeEnabled(bool enabled);

    QPointer<SocketHandler> _socketHandler;
    QPointer<OnlineTurnHandler> _turnHandler;
    std::unique_ptr<QObject> _action;
    double _previousAfkTime = 0;
    bool _serverRolled = false;
};

/// The same at the Ludo board; the capture check already goes by the shared track.
class OnlineLudoMoveValidator : public OnlineMoveValidator {
    Q_OBJECT
protected:
    void ReportCaptureCheck() const override {}
};
