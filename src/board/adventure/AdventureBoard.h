#pragma once

#include "board/boards/GameBoard.h"
#include "board/seats/PositionProviders.h"
#include "engine/scene/SceneObjects.h"

#include <QVector2D>

/// An illustrated map, whose cells are placed by hand.
class AdventureBoard : public GameBoard {
    Q_OBJECT
    QML_ELEMENT
    /// The items whose WorldObjects are the waypoints from 0, and the places where pawns wait to enter.
    Q_PROPERTY(QQuickItem* waypointsParent MEMBER _waypointsParent)
    Q_PROPERTY(QQuickItem* homeSpotsParent MEMBER _homeSpotsParent)
    /// Where the pawns that have finished gather.
    Q_PROPERTY(WorldObject* finishPosForPawns MEMBER _finishPosForPawns)
    Q_PROPERTY(bool use2dMap MEMBER use2dMap)
public:
    /// Null outside the adventure scene.
    static AdventureBoard* GetInstance() { return qobject_cast<AdventureBoard*>(Instance()); }

    int GetLocalToWorldIndex(int localIndex, const APlayer*) const override { return localIndex; }
    QVector3D GetFinalPawnPos() const;
    /// Nothing on a map without home spots. More pawns than spots share them.
    std::optional<QVector3D> GetHomeSpot(int number) const;
    /// The way that a figure faces to look along `direction`.
    double YawAlong(QVector3D direction) const;

    /// A component of a seat's panel, such as its card.
    template <class T>
    T* GetPlayerComponent(int index) const {
        return GetComponentInChildren<T>(SeatItem(index), Inactive::Include);
    }
    /// A seat's roll button.
    QQuickItem* GetButtonForIndex(int index) const;

    bool use2dMap = true;

protected:
    void GenerateWaypoints() override;

private:
    static QQuickItem* SeatItem(int index);

    QQuickItem* _waypointsParent = nullptr;
    QQuickItem* _homeSpotsParent = nullptr;
    WorldObject* _finishPosForPawns = nullptr;
};

/// The degrees from the x axis to a direction on a flat map: positive downwards, and 0 for no direction.
double GetAngleFromDirection(QVector2D direction);

/// An adventure seat's die lies on its roll button, and its pawns wait on the map's start pad.
class AdventurePositionProvider : public PawnPositionProvider {
    Q_OBJECT
    QML_ELEMENT
public:
    QVector3D GetPawnSpawnPos(int index, int pawnIndex) override;
};

