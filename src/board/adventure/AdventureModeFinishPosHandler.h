#pragma once

#include "engine/scene/SceneComponent.h"

/// Stands at the adventure map's finish. Reaching it needs nothing more than the board's own end of the match.
class AdventureModeFinishPosHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void HandleFinalPosReached() {}
};
