#pragma once

#include "engine/scene/SceneComponent.h"

namespace InternetConnection {

/// Tells the player about a lost connection, unless it comes back at once or an offline match is being played.
class InternetConnectionDialogueManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override;

private:
    void OnConnectionWithServerChanged(bool connected);
    void OnInternetAvailable();
    void OnInternetNotAvailable();
    static void ShowNoInternetMessage();
};

} // namespace InternetConnection
