/*
 * Joins the profile service, the friend lists and the presence socket: the profile service gets
 * its friend ids from here, and what it announces goes to the socket.
 */
#include "social/presence/OwnPresence.h"

#include "services/profile/Profile.h"
#include "social/friends/Friends.h"
#include "social/presence/ApiSocketHandler.h"

namespace KelvoPlugins {

namespace {

// No value means that the lists are not known yet, unlike an empty list, which means no friends.
std::optional<QStringList> FriendIds() {
    const OptionalFriends friends = Friends::GetAllFriends();
    if (!friends)
        return {};
    QStringList ids;
    for (const FriendPtr& entry : *friends)
        ids.append(entry->profile->id);
    return ids;
}

} // namespace

// Call once, as a second call would connect again and send every status twice.
void ShareOwnPresenceWithFriends() {
    ApiSocketHandler* socket = ApiSocketHandler::Instance();
    Profile::SetFriendIdsSource(FriendIds);
    QObject::connect(Profile::Events(), &Profile::OnPresenceAnnounced, socket,
                     &ApiSocketHandler::SendPresenceStatusToFriends);
    // The server takes every new connection for an idle player's.
    QObject::connect(socket, &ApiSocketHandler::OnConnectedToSocket, socket, [] {
        if (Profile::GetMyCurrentPresence() > EPresenceStatus::Online)
            Profile::ReUpdatePresence();
    });
}

} // namespace KelvoPlugins
