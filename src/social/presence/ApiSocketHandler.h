/*
 * Declares the single handler through which the game talks to the presence server: methods send,
 * signals deliver what comes in. No method returns an answer or takes a callback, so whoever needs
 * one must connect to the signals first. Creating the handler is enough to start it, as its
 * constructor waits for the login by itself.
 */
#pragma once

#include "services/records/AchievementPush.h"
#include "social/presence/PresenceRecords.h"

#include <QObject>

// Only declared, to keep the client's header out of every includer. That is why the destructor
// below needs its body in the source file.
class SocketIoClient;

namespace KelvoPlugins::FriendsSystem::Controllers::FriendSocket {

/// The connection to the presence server, made anew at every authentication. It turns messages into signals.
class ApiSocketHandler : public QObject {
    Q_OBJECT
public:
    ApiSocketHandler();
    ~ApiSocketHandler() override;

    static ApiSocketHandler* Instance();
    // Needs no more than the instance, because the constructor does the rest.
    static void Init() { Instance(); }

    bool FriendSocketConnected() const;
    // Replaces the client even when it is connected.
    void RetryConnection();
    // Closes without reconnecting; the next login or token update opens a connection again.
    void CleanupSocketConnection();

    /// Lost while there is no connection.
    void SendPresenceStatusToFriends(const std::vector<int>& friendIds, KelvoPlugins::EPresenceStatus presence);
    // Lists arrive through OnFriendsPresenceReceived, which stays silent for an empty one.
    void RequestForPresenceList(const std::vector<int>& ids);
    void SendInvite(const InviteData& invite);
    /// Ends an invitation by accepting it.
    void CancelInvite(const InviteData& invite);
    void RejectInvite(const InviteData& invite);

signals:
    void OnFriendsPresenceReceived(const std::vector<KelvoPlugins::SE_PresenceListDto>& players);
    // Also emitted right after OnFriendJoinedGame, with the status Online.
    void OnFriendPresenceUpdated(const KelvoPlugins::SE_PresenceUpdatedDto& update);
    void OnFriendRequestReceived(const KelvoPlugins::SE_ProfileDto& player);
    void OnFriendRequestReceivedCancelled(const KelvoPlugins::SE_ProfileDto& player);
    void OnMyFriendRequestSentRejected(const KelvoPlugins::SE_ProfileDto& player);
    void OnMyFriendRequestAccepted(const KelvoPlugins::SE_ProfileDto& player);
    void OnPlayerUnfriended(const KelvoPlugins::SE_ProfileDto& player);
    void OnUserBlockedUs(const KelvoPlugins::SE_ProfileDto& player);
    /// The server sends no such message; the friend lists follow it all the same.
    void OnUserUnblockedUs(const KelvoPlugins::SE_ProfileDto& player);
    void OnFriendJoinedGame(const KelvoPlugins::SE_ProfileDto& player);
    void OnAchievementReceived(const CustomPackages::SocketConnections::Models::SE_AchievementClaimedDto& achievement);
    void OnDisconnectedFromSocket();
    void OnConnectedToSocket();
    void OnInvitationRequested(const KelvoPlugins::SE_InviteRequestDto& invite);
    void OnInvitationAccepted(const KelvoPlugins::SE_InviteRequestDto& invite);
    void OnInvitationRejected(const KelvoPlugins::SE_InviteRequestDto& invite);

private:
    void EstablishNewConnection();
    void BindMessages();
    template <class Record>
    void Relay(const QString& message, void (ApiSocketHandler::*signal)(const Record&));
    template <class Record>
    void Send(const QString& message, const Record& record);

    // Null until the first connection is tried, and from then on replaced but not reset.
    std::unique_ptr<SocketIoClient> _client;
};

} // namespace KelvoPlugins::FriendsSystem::Controllers::FriendSocket

namespace KelvoPlugins {
using FriendsSystem::Controllers::FriendSocket::ApiSocketHandler;
} // namespace KelvoPlugins
