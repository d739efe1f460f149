#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/RoomRecords.h"

namespace Networking {

/// Brings the player back into the match after a lost connection, and logs out when another device takes over.
/// The main menu and every game scene have one.
class ReconnectionHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool reconnecting MEMBER _panelShown NOTIFY reconnectingChanged)
public:
    /// Rejoins the stored room.
    void ReconnectToRoom();
    void OnRoomUpdate(const RoomInfo& room);
    void UpdateReconnectPanel();
    void DisableReconnectingPanel() { ShowPanel(false); }

signals:
    void reconnectingChanged();

protected:
    void OnStart() override;

private:
    void ListenToSocket();
    void ShowPanel(bool shown);
    void ShowNoConnectionDialog();
    void HandleInternetAvailable();
    void HandleDuplicateLogin();

    bool _panelShown = false;
    bool _dialogShown = false;
};

} // namespace Networking

using Networking::ReconnectionHandler;
