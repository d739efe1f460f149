#pragma once

#include "engine/core/Random.h"

#include <QList>
#include <QVector3D>

/// One of `axes`, pointing either way.
inline QVector3D RandomSpinAxis(const QList<QVector3D>& axes) {
    const QVector3D axis = axes[Random::Range(0, static_cast<int>(axes.size()))];
    return Random::Range(0, 2) == 0 ? -axis : axis;
}
