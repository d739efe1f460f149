/*
 * Keeps the rows of friends who can be invited. A friends update rebuilds onlinePlayersList from
 * those online, and a room update then takes out those who are in the room. Both finish with
 * Reload, which passes the list to the rows and announces the change.
 */
#include "screens/invites/InvitableFriendListGenerator.h"

#include "online/socket/SocketHandler.h"

namespace NewSystem::InviteSystem {

using namespace KelvoPlugins;

void InvitableFriendListGenerator::OnCreate() {
    // Without a socket the panel still lists online friends, but no room update reaches it.
    if (const SocketHandler* socket = SocketHandler::GetInstance())
        connect(socket, &SocketHandler::OnRoomUpdateEvent, this, &InvitableFriendListGenerator::OnRoomUpdate);
    connect(Friends::Events(), &Friends::onAllFriendsUpdated, this, &InvitableFriendListGenerator::UpdateList);
}

void InvitableFriendListGenerator::OnStart() {
    Reload();
    // The friends may have been loaded before OnCreate connected the signal, so a list already
    // there is used directly.
    if (const OptionalFriends friends = Friends::GetAllFriends()) {
        Log::Info("friends already loaded ");
        UpdateList(*friends);
    }
}

void InvitableFriendListGenerator::UpdateList(const FriendList& friends) {
    Log::Info("All friends list updated");
    onlinePlayersList.clear();
    for (const FriendPtr& friendDto : friends) {
        if (friendDto && friendDto->presenceStatus == EPresenceStatus::Online)
            onlinePlayersList.push_back(friendDto);
    }
    Reload();
}

void InvitableFriendListGenerator::OnRoomUpdate(const Networking::RoomInfo& room) {
    FriendList outside;
    // Entries are not null here, because UpdateList has dropped those; the profile is read without
    // a check.
    for (const FriendPtr& friendDto : onlinePlayersList) {
        if (!room.players.contains(friendDto->profile->id))
            outside.push_back(friendDto);
    }
    onlinePlayersList = std::move(outside);
    // A friend who has just come in must not be offered again.
    Reload();
}

void InvitableFriendListGenerator::Reload() {
    Log::Info(QStringLiteral("Cells are %1").arg(onlinePlayersList.size()));
    _rows.Show(onlinePlayersList);
    emit listChanged();
}

void InvitableFriendListGenerator::OpenInviteFriendList() {
    if (friendInviteListAnimator)
        friendInviteListAnimator->Open();
}

void InvitableFriendListGenerator::CloseInviteFriendsList() {
    if (friendInviteListAnimator)
        friendInviteListAnimator->Close();
}

} // namespace NewSystem::InviteSystem
