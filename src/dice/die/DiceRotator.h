#pragma once

#include "engine/scene/SceneComponent.h"

/// Turns its object the way that the current seat faces.
class DiceRotator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The seat's turn about the vertical axis, in degrees, for the object's transform to bind to.
    Q_PROPERTY(float yaw MEMBER _yaw NOTIFY yawChanged)
signals:
    void yawChanged();

protected:
    void OnStart() override;

private:
    void UpdateRotation();

    float _yaw = 0;
};
