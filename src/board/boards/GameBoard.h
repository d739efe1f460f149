#pragma once

#include "board/Pieces.h"
#include "board/boards/SeatSpot.h"
#include "board/movers/PlatformData.h"
#include "foundation/match/PlayerData.h"

#include <QMap>
#include <QQmlListProperty>

/// The board of a game scene: where each cell is, who stands on it, its safe cells, its movers and its seat spots.
///
/// A pawn holds an index of its own seat's count. Cells are named by world indices, which differ from that in Ludo.
class GameBoard : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A board is one of its kinds")
    Q_PROPERTY(QList<int> safePos MEMBER safePos)
    Q_PROPERTY(QQmlListProperty<SeatSpot> playerSpawnPos READ SeatSpots)
    /// The items that hold the ladders and jumps, and the snakes.
    Q_PROPERTY(QQuickItem* rewardingMovers MEMBER _rewardingMovers)
    Q_PROPERTY(QQuickItem* unRewardingMovers MEMBER _unRewardingMovers)
public:
    /// The scene's board; null outside a game scene.
    static GameBoard* Instance();

    virtual int GetLocalToWorldIndex(int localIndex, const APlayer* ownerPlayer) const = 0;
    /// The finish, in a seat's own count.
    virtual int GetLastIndex() const;
    /// The centre of a cell. A world index beyond the board gives the nearest end.
    QVector3D GetPosFromIndex(int index) const;
    bool IsPlayerSafe(int boardPos) const { return safePos.contains(boardPos); }

    /// `index` counts the seats that are not empty.
    virtual QVector3D GetPlayerSpawnPos(int index, const PlayerData& playerData) const;
    /// The seat's yaw, in degrees.
    virtual float GetPlayerSpawnRot(int index, int totalPlayers, const PlayerData& playerData) const;

    /// The pawns on a world index, in the order in which they came.
    PawnList GetAllPawnsAtIndex(int index) const;
    /// Both ignore a pawn that is at home or entering.
    void AddPawnIndexInBoard(APawn* pawn);
    void RemovePawnsIndexFromBoard(APawn* pawn);
    /// Has the pawn's cell laid out again.
    void RefreshPositionAtIndex(const APawn* pawn);
    void NotifyBoardUpdate(int index) { emit BoardUpdateEvent(index); }
    /// A walking pawn has landed on an index of its own count.
    virtual void NotifyPawnSteppedOnBoard(int /*index*/) {}

    PlatformData rewardingPlatforms;
    PlatformData unRewardingPlatforms;
    QList<int> safePos;

signals:
    /// The pawns on a world index must be laid out again.
    void BoardUpdateEvent(int index);

protected:
    void OnCreate() override;

    /// Fills `waypoints`.
    virtual void GenerateWaypoints() = 0;
    virtual void OnPlayerInitializationComplete(const PlayerList& /*players*/) {}
    virtual void OnBoardUpdateEvent(int index) { NotifyBoardUpdate(index); }

    QVector3D SeatSpotPosition(int index) const;

    QList<QVector3D> waypoints; ///< By world index.

private:
    QQmlListProperty<SeatSpot> SeatSpots() { return {this, &_playerSpawnPos}; }
    void InitializeAllPlatforms();
    int WorldIndexOf(const APawn& pawn) const;

    QList<SeatSpot*> _playerSpawnPos;
    QQuickItem* _rewardingMovers = nullptr;
    QQuickItem* _unRewardingMovers = nullptr;
    QMap<int, PawnList> _allPawnsLocation;
};
