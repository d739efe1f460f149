#pragma once

#include "board/turns/ITurnHandler.h"
#include "engine/scene/IEventRegistrationHandler.h"
#include "engine/scene/SceneComponent.h"

/// Turns its object the way that the current seat faces.
class DiceRotator : public SceneComponent, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
    /// The seat's turn about the vertical axis, in degrees, for the object's transform to bind to.
    Q_PROPERTY(float yaw MEMBER _yaw NOTIFY yawChanged)
public:
    void RegisterEvents() override;
    void UnRegisterEvents() override;

signals:
    void yawChanged();

protected:
    void OnStart() override;
    void OnDestroy() override { UnRegisterEvents(); }

private:
    void UpdateRotation();

    QPointer<ITurnHandler> _turnHandler;
    float _yaw = 0;
};
