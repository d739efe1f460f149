/*
 * Links room invitations to the presence socket: the handler's three invitation signals are
 * chained to the ones here, and outgoing calls are passed to the handler. `_isEventRegistered`
 * guards both directions.
 */
#include "social/presence/InviteSystem.h"

#include "services/Service.h"
#include "social/presence/ApiSocketHandler.h"

namespace KelvoPlugins {

InviteSystem* InviteSystem::Events() {
    return &Service<InviteSystem>();
}

void InviteSystem::Init() {
    // Sets the flag and tests its old value in one step. A second Init must not connect again, or
    // each invitation would be announced twice.
    if (std::exchange(Events()->_isEventRegistered, true))
        return;
    const ApiSocketHandler* socket = ApiSocketHandler::Instance();
    connect(socket, &ApiSocketHandler::OnInvitationRequested, Events(), &InviteSystem::OnInviteReceived);
    connect(socket, &ApiSocketHandler::OnInvitationAccepted, Events(), &InviteSystem::OnInviteAccepted);
    connect(socket, &ApiSocketHandler::OnInvitationRejected, Events(), &InviteSystem::OnInviteRejected);
}

void InviteSystem::SendInvite(const InviteData& invite) {
    if (Events()->_isEventRegistered)
        ApiSocketHandler::Instance()->SendInvite(invite);
}

// Accepting goes through CancelInvite, which is the method that sends "ce_invite_accept".
void InviteSystem::AcceptInvite(const InviteData& invite) {
    if (Events()->_isEventRegistered)
        ApiSocketHandler::Instance()->CancelInvite(invite);
}

void InviteSystem::RejectInvite(const InviteData& invite) {
    if (Events()->_isEventRegistered)
        ApiSocketHandler::Instance()->RejectInvite(invite);
}

} // namespace KelvoPlugins
