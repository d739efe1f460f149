#pragma once

#include "engine/scene/SceneComponent.h"

/// The control that asks for a public match. It is silent about a missing connection or too few coins, which the
/// matchmaking panel reports.
class PublicRoomHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int minBetRequired = 100;

    /// For the game of the match configuration.
    Q_INVOKABLE static void JoinPublicRoom();
    Q_INVOKABLE static void JoinPublicAdventure();
    Q_INVOKABLE static void AssignMaxPlayers(int count);

    /// Tells the player, and answers true, while the server is in maintenance.
    static bool RefuseForMaintenance();
};
