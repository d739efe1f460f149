#pragma once

#include "board/pawns/APawn.h"
#include "board/seats/IPositionProvider.h"
#include "board/seats/PlayerCurrentGameplayStats.h"
#include "foundation/match/PlayerData.h"

class IMoveValidator;

/// What a seat accepts now.
enum class EInteractionState { RollDice, InteractPawn, NotActive };

/// One player's place at the board: owns the pawns and turns taps into a roll or a choice. Sits on a WorldObject.
class APlayer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A seat is one of its kinds")
    Q_PROPERTY(int turnIndex MEMBER turnIndex NOTIFY initialized)
    Q_PROPERTY(int colorIndex READ ColorIndex NOTIFY initialized)
    Q_PROPERTY(bool seated READ IsSeated NOTIFY initialized)
    /// Turned by 180 degrees, which shows as a mirrored layout.
    Q_PROPERTY(bool mirrored READ IsMirrored NOTIFY yawChanged)
    /// The rank badge to show, 1 to 3; 0 for none.
    Q_PROPERTY(int badge READ Badge NOTIFY badgeChanged)
    /// From the opening of its roll to the end of its turn.
    Q_PROPERTY(bool inTurn READ IsInTurn NOTIFY inTurnChanged)
public:
    static constexpr int unranked = 999;

    APlayer();

    /// `playerInfo` is the seat's entry of the match configuration itself, not a copy.
    void Initialize(std::shared_ptr<PlayerInfo> playerInfo, int index, int playableIndex);
    virtual void InitializePawns(int noOfPawns, int totalPlayers) = 0;

    virtual void InitializePlayerForDiceRoll(bool gameJustStarted);
    virtual void StartTurn();
    virtual void CleanUpTurnState();
    virtual void InteractWithDice();
    void InteractWithPawn(APawn* aPawn);
    virtual void UpdatePlayerState(EInteractionState interactionState);
    EInteractionState GetCurrentInteractionState() const { return _playerState; }

    /// Refills and returns `InteractablePawns`, and counts the check in the seat's statistics.
    const PawnList& GetInteractablePawns(int dice, bool enableHighlights);
    /// Whether the last such check found a movable pawn.
    bool HasMoved() const { return _hasMoved; }
    void DisableAllInteractablePawns();
    void DisableAllPawnMovement();
    void RePositionAllPawns();

    PlayerInfo& GetInfo() const { return *_playerInfo; }
    bool IsSeated() const { return _playerInfo->playerType != EPlayerType::Empty; }
    bool IsHuman() const { return _playerInfo->playerType == EPlayerType::Human; }
    bool IsBot() const { return _playerInfo->playerType == EPlayerType::Bot; }
    void SetPlayerName(const QString& newName) { _playerInfo->playerName = newName; }
    PlayerCurrentGameplayStats& GetPlayerGameplayStats() { return _stats; }

    /// In percent. A pawn at home counts -1; a seat without pawns answers 0.
    float GetCurrentProgress() const;
    /// Every pawn stands on the last index, which is also true of a seat without pawns.
    bool HasCompletedGame() const;
    int GameCompleteRank() const { return _gameCompleteRank; }
    void SetGameCompleteRank(int rank);

    float GetGapFavour() const;
    float GetRankFavour() const;
    IPositionProvider* PositionProvider() const;
    IMoveValidator* MoveValidator() const;

    WorldObject* Object() const { return qobject_cast<WorldObject*>(Item()); }
    /// Degrees about the vertical axis: 0, or 180 on the right of the board.
    float Yaw() const { return _yaw; }
    void SetYaw(float degrees);
    bool IsMirrored() const { return _yaw != 0; }
    int ColorIndex() const { return static_cast<int>(_playerInfo->playerColor); }
    int Badge() const { return _badge; }
    bool IsInTurn() const { return _inTurn; }
    /// The hit layer of this seat's pawns: the name of its colour.
    QString PlayerMask() const;

    PawnList allPawns;
    PawnList InteractablePawns;
    int turnIndex = 0;     ///< Place in the seat list; online the local player is 0.
    int PlayableIndex = 0; ///< Place among the seats that are not empty.

signals:
    void OnTurnStart();
    void OnTurnComplete();
    void OnInteractedWithDice();
    void OnInteractedWithPawn();
    void OnPlayerStateUpdated(EInteractionState state);

    void initialized();
    void yawChanged();
    void badgeChanged();
    void inTurnChanged();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// A press on the world, and what it means in each state.
    virtual void CheckForInteraction(QVector3D point);
    virtual void CheckForPawnInteraction(QVector3D point);
    virtual void CheckForDiceInteraction(QVector3D point);

    /// Whether a tap on `pawn` may move it by the turn's dice value.
    bool CanChoose(const APawn* pawn) const;
    /// Fills `allPawns` from the seat's pawn item, each pawn at home on its spot.
    void SpawnPawns(int noOfPawns, EGameName gameName);

private:
    void SetInTurn(bool inTurn);
    void ShowPawns(bool shown);

    std::shared_ptr<PlayerInfo> _playerInfo;
    PlayerCurrentGameplayStats _stats;
    EInteractionState _playerState = EInteractionState::NotActive;
    int _gameCompleteRank = unranked;
    int _badge = 0;
    float _yaw = 0;
    bool _rolledThisTurn = false;
    bool _hasMoved = false;
    bool _inTurn = false;
};
