#pragma once

#include "engine/scene/SceneComponent.h"

/// Marks the part of the matchmaking panel that is shown while a search is open, and tells when it is put away.
class MatchmakingGroup : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
signals:
    void OnDisabled();

protected:
    void OnDisable() override { emit OnDisabled(); }
};
