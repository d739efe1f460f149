#pragma once

#include "engine/scene/SceneComponent.h"

/// Marks the item that dims the screen behind an alert.
class Backdrop : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
};

/// Marks the item under which alerts are made.
class DialougeRoot : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
};
