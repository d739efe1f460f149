#pragma once

#include "engine/scene/SceneComponent.h"

namespace InternetConnection {

/// Tells the player about a lost connection, unless it comes back at once or an offline match is being played.
class InternetConnectionDialogueManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The gameplay connection ends on purpose at a logout, and when the server erases the account.
    static bool IsClosedOnPurpose();

protected:
    void OnCreate() override;

private:
    void OnConnectionWithServerChanged(bool connected);
    void OnInternetAvailable();
    void OnInternetNotAvailable();
    static void ShowNoInternetMessage();
};

} // namespace InternetConnection
