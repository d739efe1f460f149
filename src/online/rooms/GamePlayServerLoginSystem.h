#pragma once

#include "engine/scene/IEventRegistrationHandler.h"
#include "engine/scene/SceneComponent.h"
#include "foundation/match/MatchEnums.h"
#include "online/socket/SocketHandler.h"


/// The main menu's ways into a room of the gameplay server.
class GamePlayServerLoginSystem : public SceneComponent, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
public:
    static void JoinPublicRoom(EGameName gameName);
    static void JoinPrivateRoom(const QString& roomName, EGameName gameName);
    static void JoinPrivateRoomAdventure(const QString& roomName);
    static void CreatePrivateRoom(EGameName gameName);
    static void CreatePrivateRoomAdventure() { CreatePrivateRoom(EGameName::SnakeAdventure); }

    /// Each login to the gameplay server names the player.
    void RegisterEvents() override;
    void UnRegisterEvents() override;

protected:
    void OnCreate() override;
    void OnDestroy() override { UnRegisterEvents(); }

private:
    void OnLogIn(const Networking::LoginData& login);

    QPointer<SocketHandler> _socketHandler;
};
