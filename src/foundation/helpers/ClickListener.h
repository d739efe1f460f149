#pragma once

#include "engine/scene/SceneComponent.h"

/// Base of a component that reacts when its own item raises `clicked`. On any other item it does nothing.
class ClickListener : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
protected:
    void OnCreate() override;

protected slots:
    virtual void HandleClick() = 0;
};
