#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/RoomRecords.h"

/// In the main menu: passes on the updates of private rooms, stores a game that starts, and takes over the room of an
/// unfinished one.
class Lobby : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static void SetMaxPlayer(int count);

signals:
    void PrivateRoomUpdateEvent(const Networking::RoomInfo& room);

protected:
    void OnStart() override;

private:
    static void OnPreviousGameCheckComplete(const ReconnectInfo& record);
};
