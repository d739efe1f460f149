#pragma once

#include "social/presence/PresenceRecords.h"

#include <QObject>

namespace KelvoPlugins {

/// Room invitations by way of the presence socket. Deaf and mute until Init.
class InviteSystem : public QObject {
    Q_OBJECT
public:
    static InviteSystem* Events();
    static void Init();

    static void SendInvite(const InviteData& invite);
    static void AcceptInvite(const InviteData& invite);
    static void RejectInvite(const InviteData& invite);

signals:
    void OnInviteReceived(const KelvoPlugins::SE_InviteRequestDto& invite);
    void OnInviteAccepted(const KelvoPlugins::SE_InviteRequestDto& invite);
    void OnInviteRejected(const KelvoPlugins::SE_InviteRequestDto& invite);

private:
    bool _isEventRegistered = false;
};

} // namespace KelvoPlugins
