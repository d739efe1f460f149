#pragma once

#include "board/boards/BoardTile.h"
#include "board/boards/GameBoard.h"
#include "board/items/TileData.h"

#include <QVector2D>

/// The numbered board: a serpentine of tiles from the bottom left, in the equipped skin. Sits on a WorldObject, which
/// rises in a match of two.
class ClassicBoard : public GameBoard {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SnakeTileData* skin READ Skin NOTIFY skinChanged)
    /// A WorldObject with a BoardTile, and the item that the tiles go into.
    Q_PROPERTY(QQmlComponent* boardTileTemplate MEMBER _boardTileTemplate)
    Q_PROPERTY(QQuickItem* boardTilesParent MEMBER _boardTilesParent)
    /// The centre of cell 1, before the board rises.
    Q_PROPERTY(QVector2D boardStartLoc MEMBER _boardStartLoc)
    Q_PROPERTY(WorldObject* lowerCenter MEMBER _lowerCenter)
    Q_PROPERTY(WorldObject* upperCenter MEMBER _upperCenter)
public:
    static constexpr int columns = 10;
    static constexpr int rows = 10;

    static ClassicBoard* GetInstance() { return qobject_cast<ClassicBoard*>(Instance()); }

    int GetLocalToWorldIndex(int localIndex, const APlayer*) const override { return localIndex; }
    void NotifyPawnSteppedOnBoard(int index) override { UpdateTileStatus(index); }
    void UpdateTileStatus(int index);

    /// The spots in the middle below and above the board.
    QVector3D GetCenterPos(bool lowerCenter) const;
    SnakeTileData* Skin() const { return _tileData; }

signals:
    void skinChanged();

protected:
    void GenerateWaypoints() override;
    void OnBoardUpdateEvent(int index) override;

private:
    /// The number of players in the match that is about to be built.
    static int LoadPlayerChosenData();
    void InitializeBoardTile(int boardIndex, QVector3D boardPos);

    QPointer<SnakeTileData> _tileData;
    QHash<int, QPointer<BoardTile>> _boardTileDictionary;
    QQmlComponent* _boardTileTemplate = nullptr;
    QQuickItem* _boardTilesParent = nullptr;
    QVector2D _boardStartLoc;
    WorldObject* _lowerCenter = nullptr;
    WorldObject* _upperCenter = nullptr;
};
