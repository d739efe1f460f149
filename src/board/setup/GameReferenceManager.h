#pragma once

#include "engine/scene/SceneObjects.h"
#include "foundation/scenes/TransitionUI.h"

/// Finds, for a game scene's screens, the overlay that covers the scene changes.
class GameReferenceManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Null outside a game scene.
    static GameReferenceManager* instance() { return _instance; }

    TransitionUI* Transition() const { return transition; }

protected:
    void OnCreate() override {
        if (!_instance)
            _instance = this;
    }

    void OnStart() override { transition = FindComponent<TransitionUI>(Inactive::Include); }

private:
    static inline QPointer<GameReferenceManager> _instance;

    QPointer<TransitionUI> transition;
};
