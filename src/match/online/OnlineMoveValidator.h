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
    /// Walks the pawn; `report` sends the move 0.5 s later.
    void ChoosePawn(APawn* aPawn, bool report);

    /// The player's own roll and move of one turn, kept until the server has surely had them: a rejoin's snapshot that
    /// shows the turn still waiting for one of them has it played again, and reported unless it went out on the
    /// connection that is still up.
    struct OwnAction {
        int actionIndex = 0;
        bool rolled = false, rollSent = false;
        std::optional<int> pawn; ///< Its number in the seat.
        bool moveSent = false;
    };
    /// What a snapshot showed: the turn's counter and what it waits for.
    struct ShownTurn {
        int actionIndex = 0;
        EOnlineInteractionState awaits{};
    };
    void NoteSnapshot(const GameData& snapshot);
    void ReplayOwnAction();
    /// Chooses the pawn of the kept move again, if the choice is open for it.
    bool ReplayMove();
    void MoveIfThereIsNoChoice();
    void MoveWhileAway();
    void HandleAfkModeEnabled(bool enabled);

    QPointer<SocketHandler> _socketHandler;
    QPointer<OnlineTurnHandler> _turnHandler;
    std::unique_ptr<QObject> _action;
    double _previousAfkTime = 0;
    bool _serverRolled = false;
    std::optional<OwnAction> _ownAction;
    std::optional<ShownTurn> _shownTurn;
    bool _replayingRoll = false;
};

/// The same at the Ludo board; the capture check already goes by the shared track.
class OnlineLudoMoveValidator : public OnlineMoveValidator {
    Q_OBJECT
protected:
    void ReportCaptureCheck() const override {}
};
