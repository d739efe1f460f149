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

/// Marks an item that toasts keep clear of, as they do of controls: a title, or a player's card in a match.
class KeepClearOfToasts : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
};
