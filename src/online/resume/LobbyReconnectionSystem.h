#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/RoomRecords.h"

/// Puts a player who was waiting in a lobby back into it when the connection returns.
class LobbyReconnectionSystem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A public search starts again; a private room is given up.
    void TryReconnectingToPreviousLobby();

protected:
    void OnCreate() override;

private:
    void HandleRoomCheck(const ReconnectInfo& answer);

    std::optional<RoomInfo> _roomInfo;
};
