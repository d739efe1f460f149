#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/match/MatchEnums.h"

/// The main menu's ways into a room of the gameplay server.
class GamePlayServerLoginSystem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    static void JoinPublicRoom(EGameName gameName);
    static void JoinPrivateRoom(const QString& roomName, EGameName gameName);
    static void JoinPrivateRoomAdventure(const QString& roomName);
    static void CreatePrivateRoom(EGameName gameName);
    static void CreatePrivateRoomAdventure() { CreatePrivateRoom(EGameName::SnakeAdventure); }

protected:
    void OnCreate() override;
};
