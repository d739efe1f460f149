#pragma once

#include "engine/scene/SceneComponent.h"

/// The tap-me marker of a pawn, a die or a ladder. Switching it to the state that it is in is harmless.
class IInteractionHighlighter : public SceneComponent {
    Q_OBJECT
public:
    virtual void EnableInteractionHighLight(bool value) = 0;
};
