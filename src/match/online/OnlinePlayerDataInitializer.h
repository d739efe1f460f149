#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/RoomRecords.h"

namespace NewSystem::NetworkRelated {

/// Seats the match configuration from the server's room and, when a game starts, opens its scene.
class OnlinePlayerDataInitializer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnStart() override;

private:
    void StartGame(const RoomInfo& room);
    void ResumeGame(const Networking::ReconnectInfo& record);
};

} // namespace NewSystem::NetworkRelated

using NewSystem::NetworkRelated::OnlinePlayerDataInitializer;
