#pragma once

#include "engine/scene/SceneComponent.h"

#include <QPointer>

class TransitionUI;

namespace MaintainanceHandler {

/// Prompts for an update whenever the main menu loads or the profile changes, once this version is known to be old.
class UpdateChecker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void CheckForUpdate();

protected:
    void OnCreate() override;

private:
    void OnSoftUpdateRequired() { _softUpdateAvailable = true; }
    void OnHardUpdateRequired() { _hardUpdateAvailable = true; }
    void HandleSceneLoaded(int index);
    void CheckShortly();

    bool _softUpdateAvailable = false;
    bool _hardUpdateAvailable = false;
    /// The cover of a scene change that the prompt waits for.
    QPointer<const TransitionUI> _waitingFor;
};

} // namespace MaintainanceHandler
