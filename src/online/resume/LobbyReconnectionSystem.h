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
    /// What the player had chosen in a lobby: the server seats a player who joins again without it.
    struct Choice {
        QString roomName;
        EPlayerColor color = EPlayerColor::Unselected;
        QString character;
    };

    void HandleRoomCheck(const ReconnectInfo& answer);
    /// Tells the server the choice again once the room seats the player without one.
    void RestoreChoice(const RoomInfo& room);

    std::optional<RoomInfo> _roomInfo;
    std::optional<Choice> _choiceToRestore;
};
