/*
 * Turns the menu's choices into room requests on the socket client, with the seat count each kind
 * of game needs, and takes over the player's id at each login. The requests are static and look
 * the client up at every call, so without one they send nothing; the login subscription uses the
 * guarded pointer taken in OnCreate.
 */
#include "online/rooms/GamePlayServerLoginSystem.h"

#include "foundation/match/PlayerDataHandler.h"
#include "online/socket/SocketHandler.h"

void GamePlayServerLoginSystem::OnCreate() {
    _socketHandler = SocketHandler::GetInstance();
    if (!_socketHandler)
        Log::Info("OOps socket handler not found , multiplayer won run now");
    RegisterEvents();
}

void GamePlayServerLoginSystem::RegisterEvents() {
    if (!_socketHandler)
        return;
    // RegisterEvents is public and may run again; the unique connection keeps OnLogIn from being
    // called twice for one login.
    connect(_socketHandler, &SocketHandler::OnLogInEvent, this, &GamePlayServerLoginSystem::OnLogIn,
            Qt::UniqueConnection);
}

void GamePlayServerLoginSystem::OnLogIn(const Networking::LoginData& login) {
    MultiplayerStatus::PlayerID = login.userId;
}

void GamePlayServerLoginSystem::UnRegisterEvents() {
    if (_socketHandler)
        disconnect(_socketHandler, &SocketHandler::OnLogInEvent, this, nullptr);
}

void GamePlayServerLoginSystem::JoinPublicRoom(EGameName gameName) {
    // An adventure seats 2 even if MaxPlayerAllowed is 4; the other games take the number set in
    // the lobby.
    if (SocketHandler* socket = SocketHandler::GetInstance(); socket && IsDefined(gameName))
        socket->JoinPublicRoom(gameName == EGameName::SnakeAdventure ? 2 : MultiplayerStatus::MaxPlayerAllowed,
                               gameName);
}

void GamePlayServerLoginSystem::JoinPrivateRoom(const QString& roomName, EGameName gameName) {
    MultiplayerStatus::MaxPlayerAllowed = 4;
    if (SocketHandler* socket = SocketHandler::GetInstance())
        socket->JoinPrivateRoom(roomName, 4, gameName);
}

void GamePlayServerLoginSystem::JoinPrivateRoomAdventure(const QString& roomName) {
    // SocketHandler::JoinPrivateRoom leaves the match configuration as it is, so it is switched
    // here before the request.
    PlayerDataHandler::GetPlayerData()->gameName = EGameName::SnakeAdventure;
    PlayerDataHandler::GetPlayerData()->gameMode = EGameMode::Online;
    if (SocketHandler* socket = SocketHandler::GetInstance())
        socket->JoinPrivateRoom(roomName, 2, EGameName::SnakeAdventure);
}

void GamePlayServerLoginSystem::CreatePrivateRoom(EGameName gameName) {
    if (SocketHandler* socket = SocketHandler::GetInstance())
        socket->CreatePrivateRoom(gameName);
}
