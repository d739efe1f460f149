#pragma once

#include <QVector3D>

/// A seat's component that knows where its die and its pawns start. `index` is the seat's turn index.
class IPositionProvider {
public:
    virtual ~IPositionProvider() = default;

    virtual QVector3D GetDiceSpawnPos(int index) = 0;
    virtual QVector3D GetPawnSpawnPos(int index, int pawnIndex) = 0;
};
