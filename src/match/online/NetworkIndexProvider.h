#pragma once

#include "engine/scene/SceneComponent.h"
#include "online/protocol/RoomInfo.h"

namespace NewSystem::TurnIndexProvider {

/// Turns the server's seat numbers into this device's, where the player is always seat 0. It lives for the whole run.
class NetworkIndexProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static NetworkIndexProvider* GetInstance();

    int GetMyNetworkIndex() const { return _networkIndex; }
    /// The place of a server seat among the seats that are not empty; -1 for a seat that the room does not have.
    int GetModifiedTurnIndex(int index) const;
    /// The way back.
    int GetServerIndex(int playableIndex) const;
    void CalculatePlayersIndex(const RoomInfo& roomInfo);

protected:
    void OnCreate() override;

private:
    bool IsSeat(int index) const { return index >= 0 && index < _totalPlayers; }

    int _networkIndex = 0;
    int _totalPlayers = 0;
};

} // namespace NewSystem::TurnIndexProvider

using NewSystem::TurnIndexProvider::NetworkIndexProvider;
