#pragma once

#include "board/seats/IPositionProvider.h"
#include "engine/scene/SceneComponent.h"
#include "engine/world/WorldObject.h"

/// Where a seat that nobody plays is parked.
inline constexpr float farAway = 5000;

/// A seat with a spot for its die, whose pawns start at the origin.
class PawnPositionProvider : public SceneComponent, public IPositionProvider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldObject* diceSpawnPos MEMBER _diceSpawnPos)
public:
    QVector3D GetDiceSpawnPos(int) override { return _diceSpawnPos ? _diceSpawnPos->Position() : QVector3D(); }
    QVector3D GetPawnSpawnPos(int, int) override { return {}; }

private:
    QPointer<WorldObject> _diceSpawnPos;
};

/// A Ludo seat's pawns start in its yard on the board.
class LudoBoardPositionProvider : public PawnPositionProvider {
    Q_OBJECT
    QML_ELEMENT
public:
    QVector3D GetPawnSpawnPos(int index, int pawnIndex) override;
};

/// A classic seat's pawns wait in a holder on the side of the seat that faces the board.
class ClassicBoardPositionProvider : public PawnPositionProvider {
    Q_OBJECT
    QML_ELEMENT
    /// The distance between two spots, and the first spot of each holder.
    Q_PROPERTY(float pawnSize MEMBER _pawnSize NOTIFY holderChanged)
    Q_PROPERTY(WorldObject* upperPawnSpawnPosOrigin MEMBER _upperOrigin)
    Q_PROPERTY(WorldObject* lowerPawnSpawnPosOrigin MEMBER _lowerOrigin)
    /// The first spot of the holder in use; null until the spots are laid out.
    Q_PROPERTY(WorldObject* holderOrigin MEMBER _holderOrigin NOTIFY holderChanged)
    Q_PROPERTY(int spotCount MEMBER _spotCount NOTIFY holderChanged)
    Q_PROPERTY(bool markersShown MEMBER _markersShown NOTIFY holderChanged)
public:
    QVector3D GetPawnSpawnPos(int index, int pawnIndex) override;

    /// The place of each seat of the match, far away for an empty one.
    static QList<QVector3D> GetAllPlayerSpawnPositions();
    /// Places for a layout that centres a player who is alone on a side.
    static QList<QVector3D> GetAllPlayerSpawnPositions_UpperPos(int totalPlayers);

signals:
    void holderChanged();

protected:
    void OnStart() override;

private:
    void InitializePawnSpawnPos();
    void OnGameOver();

    float _pawnSize = 0.5f;
    WorldObject* _upperOrigin = nullptr;
    WorldObject* _lowerOrigin = nullptr;
    WorldObject* _holderOrigin = nullptr;
    int _spotCount = 0;
    bool _markersShown = true;
};
