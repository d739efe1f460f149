#pragma once

#include "board/boards/GameBoard.h"
#include "board/items/TileData.h"

/// The Ludo board: a shared track of 52 cells, then a home column of six for each seat.
///
/// Cells and yards go by turn index and never move; only the art turns, to bring the first seat's colour to it.
class LudoBoard : public GameBoard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LudoTileData* skin READ Skin NOTIFY skinChanged)
    /// The board's art.
    Q_PROPERTY(WorldObject* boardObj MEMBER _boardObj)
public:
    static constexpr int trackLength = 52;
    static constexpr int homeColumnLength = 6;
    static constexpr int lastIndex = 57;
    static constexpr int lastWorldIndex = trackLength + seatCount * homeColumnLength;

    /// The track is 1 to 52, the home columns 53 to 76. Negative indices pass through.
    static int ToWorldIndex(int localIndex, int turnIndex);

    int GetLocalToWorldIndex(int localIndex, const APlayer* ownerPlayer) const override;
    int GetLastIndex() const override { return lastIndex; }
    QVector3D GetPlayerSpawnPos(int index, const PlayerData& playerData) const override;
    float GetPlayerSpawnRot(int index, int totalPlayers, const PlayerData& playerData) const override;
    /// The pawn spots in the yard of a turn index.
    QList<QVector3D> GetPawnSpawnPos(int index) const;
    void RotateBoard(EPlayerColor startColor);

    LudoTileData* Skin() const { return _ludoTileData; }

signals:
    void skinChanged();

protected:
    void GenerateWaypoints() override;
    void OnPlayerInitializationComplete(const PlayerList& players) override;

private:
    QVector3D Centre() const;

    QPointer<LudoTileData> _ludoTileData;
    WorldObject* _boardObj = nullptr;
};
