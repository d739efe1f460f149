#pragma once

#include "engine/world/WorldObject.h"

/// Where a seat is put beside a board, and which way it faces.
class SeatSpot : public WorldObject {
    Q_OBJECT
    QML_ELEMENT
    /// Degrees about the vertical axis.
    Q_PROPERTY(float yaw MEMBER yaw)
public:
    float yaw = 0;
};
