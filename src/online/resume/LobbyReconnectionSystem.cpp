/*
 * Remembers the last room update and uses it to bring a waiting player back after a new login. The
 * login asks the server about that room, and the answer leads to the game scene, the main menu or
 * a fresh join. Before a private join the player's choice is set aside, and a later room update
 * triggers sending it again. Leaving the room clears both records and so ends the sequence.
 */
#include "online/resume/LobbyReconnectionSystem.h"

#include "foundation/match/CurrentGame.h"
#include "foundation/scenes/SceneLoader.h"
#include "online/ProfileInfoHolder.h"
#include "online/socket/SocketHandler.h"

void LobbyReconnectionSystem::OnCreate() {
    SocketHandler* socket = SocketHandler::GetInstance();
    if (!socket)
        return;
    connect(socket, &SocketHandler::OnRoomUpdateEvent, this, [this](const RoomInfo& room) {
        RestoreChoice(room);
        _roomInfo = room;
    });
    connect(socket, &SocketHandler::roomLeftEvent, this, [this] {
        _roomInfo.reset();
        _choiceToRestore.reset();
    });
    connect(socket, &SocketHandler::previousRoomFoundEvent, this, &LobbyReconnectionSystem::HandleRoomCheck);
    // Without a remembered room, a login asks nothing.
    connect(socket, &SocketHandler::OnLogInEvent, this, [this, socket] {
        if (_roomInfo)
            socket->CheckForPreviousMultiplayerGame(_roomInfo->roomName);
    });
}

void LobbyReconnectionSystem::HandleRoomCheck(const ReconnectInfo& answer) {
    // The room may have been left between the question and its answer.
    if (!_roomInfo)
        return;
    // The game name serves as a scene number below, so an undefined one is treated like a missing
    // room.
    if (!answer.room || !IsDefined(answer.room->gameName)) {
        TryReconnectingToPreviousLobby();
        return;
    }

    const RoomInfo& room = *answer.room;
    SocketHandler* socket = SocketHandler::GetInstance();
    // The order of the cases matters. With roomPlayers [a, b], player b loads the game and player
    // c goes to the main menu; only an empty list reaches the joins.
    if (room.roomPlayers.contains(ProfileInfoHolder::GetPlayerId())) {
        SceneLoader::Instance()->LoadScene(static_cast<int>(room.gameName));
    } else if (!room.roomPlayers.isEmpty()) {
        Log::Info("cant join the room where you are not present");
        SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
        return;
    } else if (room.isPublic) {
        socket->JoinPublicRoom(MultiplayerStatus::MaxPlayerAllowed, room.gameName);
    } else {
        const int place = int(_roomInfo->players.indexOf(ProfileInfoHolder::GetPlayerId()));
        const auto& colors = _roomInfo->color;
        // Saved before joining, because later updates overwrite _roomInfo. A place of -1, or a
        // colour list shorter than the players, gives Unselected; value() gives an empty string
        // when out of range.
        _choiceToRestore = Choice{_roomInfo->roomName,
                                  place >= 0 && place < std::ssize(colors) ? colors[place] : EPlayerColor::Unselected,
                                  _roomInfo->equippedPawn.value(place)};
        socket->JoinPrivateRoom(_roomInfo->roomName, room.gameName == EGameName::SnakeAdventure ? 2 : 4, room.gameName);
    }
    Log::Info("lobby reconnection system has been disabled , update the code and enable it");
}

void LobbyReconnectionSystem::RestoreChoice(const RoomInfo& room) {
    if (!_choiceToRestore || room.roomName != _choiceToRestore->roomName)
        return;
    const int place = int(room.players.indexOf(ProfileInfoHolder::GetPlayerId()));
    // The choice stays pending until an update lists the player.
    if (place < 0)
        return;
    // Taken out before anything is sent, so the updates that follow do not send it again.
    const Choice choice = *std::exchange(_choiceToRestore, std::nullopt);
    SocketHandler* socket = SocketHandler::GetInstance();
    // In this game the choice is the character, which the room carries in equippedPawn; the colour
    // is not restored.
    if (room.gameName == EGameName::SnakeAdventure) {
        if (room.equippedPawn.value(place).isEmpty() && !choice.character.isEmpty())
            socket->SendSelectedCharacter(choice.character);
        return;
    }
    const bool hasColor = place < std::ssize(room.color) && room.color[place] != EPlayerColor::Unselected;
    // A colour that someone else has taken meanwhile is refused, and the player picks another.
    if (!hasColor && choice.color != EPlayerColor::Unselected)
        socket->SendSelectedColor({place, choice.color});
}

void LobbyReconnectionSystem::TryReconnectingToPreviousLobby() {
    if (!_roomInfo || _roomInfo->roomName.isEmpty())
        return;
    if (_roomInfo->isPublic) {
        SocketHandler::GetInstance()->JoinPublicRoom(MultiplayerStatus::MaxPlayerAllowed,
                                                     CurrentGame::GetCurrentGameType());
        return;
    }
    Log::Info("trying to load main menu scene because cant connect to private lobby");
    // Forgotten here so that a later login does not ask about the abandoned room.
    _roomInfo.reset();
    SceneLoader::Instance()->LoadScene(Constant::MAIN_MENU_SCENE);
}
