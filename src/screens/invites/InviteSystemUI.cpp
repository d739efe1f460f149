/*
 * Sends an invitation for one row and holds the row's sending flag for restTime seconds.
 */
#include "screens/invites/InviteSystemUI.h"

#include "foundation/timing/GameWait.h"
#include "online/invites/FriendInviteSystem.h"

namespace NewSystem::InviteSystem {

void InviteSystemUI::Invite(const QString& playerId) {
    Log::Info("try inviting User: " + playerId);
    if (FriendInviteSystem* invites = FriendInviteSystem::Instance())
        invites->InviteFriendToPrivateRoom(playerId);
    // The rest starts whether or not there was an invite system to send through, and no answer is
    // awaited.
    SetSending(true);
    GameWait::SimpleWait(this, [this] { SetSending(false); }, restTime);
}

void InviteSystemUI::SetSending(bool sending) {
    if (std::exchange(_sending, sending) != sending)
        emit sendingChanged();
}

} // namespace NewSystem::InviteSystem
