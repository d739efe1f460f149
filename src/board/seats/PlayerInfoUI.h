#pragma once

#include "engine/scene/SceneComponent.h"

/// Marks the card of a seat on the board; the card's views do the showing.
class PlayerInfoUI : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
};
