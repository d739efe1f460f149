#pragma once

#include "engine/scene/IEventRegistrationHandler.h"
#include "foundation/objects/SingletonBehaviour.h"
#include "online/protocol/RoomRecords.h"

class Lobby;

namespace NewSystem::InviteSystem {

/// Invites online friends to the player's private room, and passes on the invitations that others send.
/// One for the whole run; it follows the lobby of every main menu that loads.
class FriendInviteSystem : public SingletonBehaviour<FriendInviteSystem>, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Sends at once when the player is in a room; otherwise asks the open window for a new room and sends with its
    /// first update.
    void InviteFriendToPrivateRoom(const QString& inviteId);
    /// Turns a received invitation down, in the player's own name.
    void RejectInvite(Networking::RoomInviteData rejectedData);
    /// The room that a waiting invitation was for will not come: it was refused or left.
    void ForgetWaitingInvite();

    void RegisterEvents() override;
    void UnRegisterEvents() override;

    /// Who waits for the next private room; empty for nobody.
    QString WaitingInviteId() const { return _inviteId; }

signals:
    void ClassicPrivateRoomCreateRequestEvent();
    void AdventurePrivateRoomCreateRequestEvent();
    void InviteReceivedEvent(const Networking::RoomInviteData& invite);

protected:
    void OnCreate() override;

private:
    void AttachToLobby();
    void UpdatePrivateRoom(const Networking::RoomInfo& room);
    void InviteToRoom(const QString& user, const QString& room);
    void OnInviteReceived(const Networking::RoomInviteData& invite);

    QString _inviteId;
    QPointer<Lobby> _lobby;
    bool _registered = false;
};

} // namespace NewSystem::InviteSystem

using NewSystem::InviteSystem::FriendInviteSystem;
