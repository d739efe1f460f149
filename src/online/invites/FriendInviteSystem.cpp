/*
 * Turns a request to invite a friend into a socket message, at once or after a private room has
 * been created. Without a room, the friend's id waits in _inviteId while a signal asks for a room
 * of the open window's kind; the lobby's next private room update then sends the invitation, and
 * leaving a room drops it. Received invitations go the other way, from the socket to
 * InviteReceivedEvent.
 */
#include "online/invites/FriendInviteSystem.h"

#include "foundation/hubs/GameManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "online/MultiplayerStatus.h"
#include "online/ProfileInfoHolder.h"
#include "online/rooms/Lobby.h"
#include "online/socket/SocketHandler.h"
#include "platform/json/Json.h"

namespace NewSystem::InviteSystem {

using Networking::RoomInfo;
using Networking::RoomInviteData;

void FriendInviteSystem::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (IsDestroyed())
        return;
    RegisterEvents();
}

void FriendInviteSystem::RegisterEvents() {
    // The flag turns a repeated call into a no-op; connecting twice would run each slot twice per
    // signal.
    if (std::exchange(_registered, true))
        return;
    // Each main menu has a lobby of its own, and this outlives them all.
    if (SceneManager::Events())
        connect(SceneManager::Events(), &SceneManager::sceneLoaded, this, &FriendInviteSystem::AttachToLobby);
    // sceneLoaded covers only later loads, so a lobby that already exists is looked up here.
    AttachToLobby();
    if (const SocketHandler* socket = SocketHandler::GetInstance()) {
        connect(socket, &SocketHandler::OnInviteEvent, this, &FriendInviteSystem::OnInviteReceived);
        connect(socket, &SocketHandler::roomLeftEvent, this, &FriendInviteSystem::ForgetWaitingInvite);
    }
}

void FriendInviteSystem::UnRegisterEvents() {
    if (!std::exchange(_registered, false))
        return;
    if (SceneManager::Events())
        SceneManager::Events()->disconnect(this);
    if (_lobby)
        _lobby->disconnect(this);
    if (const SocketHandler* socket = SocketHandler::GetInstance())
        socket->disconnect(this);
}

void FriendInviteSystem::AttachToLobby() {
    Lobby* lobby = FindComponent<Lobby>();
    // A scene without a lobby changes nothing, and finding the same lobby again must not connect
    // it a second time.
    if (!lobby || lobby == _lobby)
        return;
    _lobby = lobby;
    connect(lobby, &Lobby::PrivateRoomUpdateEvent, this, &FriendInviteSystem::UpdatePrivateRoom);
}

void FriendInviteSystem::InviteFriendToPrivateRoom(const QString& inviteId) {
    Log::Info("Window is " + EnumName(GameManager::OpenWindowType));
    const auto room = MultiplayerStatus::CurrentRoomInfo();
    // The flag and the room record are set by separate setters, so both are checked before the
    // name is read.
    if (MultiplayerStatus::IsInRoom() && room) {
        InviteToRoom(inviteId, room->roomName);
        return;
    }
    // Stored before the signal goes out, since a directly connected slot runs before emit returns.
    // A second request while one waits replaces the id, so only the later friend is invited.
    _inviteId = inviteId;
    switch (GameManager::OpenWindowType) {
    case EWindowType::AdventureWindow:
        Log::Info("Creating adv invite");
        emit AdventurePrivateRoomCreateRequestEvent();
        break;
    case EWindowType::ClassicWindow:
        Log::Info("Creating classic inv");
        emit ClassicPrivateRoomCreateRequestEvent();
        break;
    default:
        break;
    }
}

void FriendInviteSystem::ForgetWaitingInvite() {
    _inviteId.clear();
}

void FriendInviteSystem::UpdatePrivateRoom(const RoomInfo& room) {
    if (_inviteId.isEmpty())
        return;
    Log::Info("invite user   " + _inviteId + " to room " + room.roomName);
    // Emptying the id as it is read sends the invitation once: further updates of the room return
    // at the check above.
    InviteToRoom(std::exchange(_inviteId, QString()), room.roomName);
}

void FriendInviteSystem::InviteToRoom(const QString& user, const QString& room) {
    RoomInviteData invite;
    invite.receiver = user;
    invite.sender = ProfileInfoHolder::GetPlayerId();
    invite.senderName = ProfileInfoHolder::GetProfileName();
    invite.gameName = PlayerDetailsManager::PlayerData()->gameName;
    invite.roomName = room;
    Log::Info("invite data is  : " + Json::Write(invite));
    if (SocketHandler* socket = SocketHandler::GetInstance())
        socket->InviteUserToRoom(invite);
}

void FriendInviteSystem::OnInviteReceived(const RoomInviteData& invite) {
    // An invitation that arrives during a match is dropped, not kept for later.
    if (CurrentGame::IsThisGameScene())
        return;
    Log::Info("friend invite received : " + Json::Write(invite));
    emit InviteReceivedEvent(invite);
}

void FriendInviteSystem::RejectInvite(RoomInviteData rejectedData) {
    // Only the name changes; sender and receiver stay as they were in the invitation. The
    // parameter is a copy, so the caller's record keeps the inviter's name.
    rejectedData.senderName = ProfileInfoHolder::GetProfileName();
    if (SocketHandler* socket = SocketHandler::GetInstance())
        socket->RejectInvite(rejectedData);
}

} // namespace NewSystem::InviteSystem
