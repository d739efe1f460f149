/*
 * Holds one Socket.IO client for the friends and presence server and replaces it at login, at a
 * new access token and on retry. Incoming messages are parsed into records and emitted as signals;
 * outgoing records all pass through Send. Listeners connect to this handler and not to the client,
 * so their connections outlive every replacement.
 */
#include "social/presence/ApiSocketHandler.h"

#include "engine/core/Log.h"
#include "platform/net/SocketIoClient.h"
#include "services/Service.h"
#include "services/config/Links.h"
#include "services/login/Login.h"
#include "social/friends/FriendAPI.h"

namespace KelvoPlugins::FriendsSystem::Controllers::FriendSocket {

namespace {

// Goes to the server when the client authenticates; the member's name is the key in the JSON.
struct Credentials {
    QString access_token;
    JSON_RECORD(access_token)
};

} // namespace

ApiSocketHandler::ApiSocketHandler() {
    connect(Login::Events(), &Login::onAuthenticated, this, &ApiSocketHandler::EstablishNewConnection);
    connect(Login::Events(), &Login::onAccessTokenUpdated, this, &ApiSocketHandler::EstablishNewConnection);
    // A login that happened before this object existed will not be signalled again, so it is
    // caught up with here.
    if (Login::IsAuthenticated())
        EstablishNewConnection();
}

// Defined here and not in the header because the unique_ptr can delete a SocketIoClient only where
// that type is complete.
ApiSocketHandler::~ApiSocketHandler() = default;

ApiSocketHandler* ApiSocketHandler::Instance() {
    return &Service<ApiSocketHandler>();
}

// False before the first client exists as well as while the present one is not connected.
bool ApiSocketHandler::FriendSocketConnected() const {
    return _client && _client->IsConnected();
}

void ApiSocketHandler::RetryConnection() {
    EstablishNewConnection();
    Log::Info("trying socket connection");
}

// The closed client stays in `_client` until the next EstablishNewConnection replaces it, so a
// null check alone does not tell whether there is a connection.
void ApiSocketHandler::CleanupSocketConnection() {
    if (_client)
        _client->Close();
}

void ApiSocketHandler::EstablishNewConnection() {
    CleanupSocketConnection();
    // The assignment destroys the old client, and its signal connections go with it. Hence nothing
    // is emitted twice after a reconnection.
    _client = std::make_unique<SocketIoClient>(Links::prefix_socket_friends + Links::suffix_socket_friends);
    // A reconnection may come long after the first token has expired.
    _client->SetAuthenticationSource([] { return Credentials{FriendAPI::GetAccessToken()}; });
    connect(_client.get(), &SocketIoClient::connected, this, [this] {
        Log::Info("Connected to friend socket");
        emit OnConnectedToSocket();
    });
    connect(_client.get(), &SocketIoClient::disconnected, this, [this] {
        Log::Info("Disconnected from friend socket");
        emit OnDisconnectedFromSocket();
    });
    // Handlers belong to the client, so each new one needs them again. They are bound before Open
    // so that no early message finds nobody listening.
    BindMessages();
    _client->Open();
}

// Record is deduced from the signal's parameter, so the signal alone decides how a message is
// parsed: OnInvitationRequested makes "se_invite_requested" an SE_InviteRequestDto.
template <class Record>
void ApiSocketHandler::Relay(const QString& message, void (ApiSocketHandler::*signal)(const Record&)) {
    _client->On<Record>(message, {this, signal});
}

void ApiSocketHandler::BindMessages() {
    using PresenceList = std::vector<SE_PresenceListDto>;
    // One message gives two signals: first the joining, then a presence update to Online, so a
    // listener that follows only presence does not miss it.
    const auto onJoined = [this](const SE_ProfileDto& player) {
        emit OnFriendJoinedGame(player);
        emit OnFriendPresenceUpdated({player, EPresenceStatus::Online});
    };
    // Listeners can count on at least one entry, since an empty list is not passed on.
    const auto onList = [this](const PresenceList& players) {
        if (!players.empty())
            emit OnFriendsPresenceReceived(players);
    };
    // An `id` left at its default of -1 means that nobody was named, and the update is dropped; 0
    // still passes.
    const auto onUpdate = [this](const SE_PresenceUpdatedDto& update) {
        if (update.profile.id >= 0)
            emit OnFriendPresenceUpdated(update);
    };
    _client->On<SE_ProfileDto>("se_friend_joined", {this, onJoined});
    _client->On<PresenceList>("se_presence_list", {this, onList});
    _client->On<SE_PresenceUpdatedDto>("se_presence_updated", {this, onUpdate});
    Relay("se_friend_rejected", &ApiSocketHandler::OnMyFriendRequestSentRejected);
    Relay("se_friend_blocked", &ApiSocketHandler::OnUserBlockedUs);
    Relay("se_friend_accepted", &ApiSocketHandler::OnMyFriendRequestAccepted);
    Relay("se_friend_received", &ApiSocketHandler::OnFriendRequestReceived);
    Relay("se_friend_removed", &ApiSocketHandler::OnPlayerUnfriended);
    Relay("se_friend_request_cancelled", &ApiSocketHandler::OnFriendRequestReceivedCancelled);
    Relay("se_invite_requested", &ApiSocketHandler::OnInvitationRequested);
    Relay("se_invite_accepted", &ApiSocketHandler::OnInvitationAccepted);
    Relay("se_invite_rejected", &ApiSocketHandler::OnInvitationRejected);
    Relay("se_achievement_claimed", &ApiSocketHandler::OnAchievementReceived);
}

// Before the first client exists a message is dropped without a word, and nothing here keeps it
// for later.
template <class Record>
void ApiSocketHandler::Send(const QString& message, const Record& record) {
    if (_client)
        _client->Emit(message, record);
}

// Stricter than Send, which only needs a client: here it must also be connected, and there must be
// a friend to tell.
void ApiSocketHandler::SendPresenceStatusToFriends(const std::vector<int>& friendIds, EPresenceStatus presence) {
    if (!friendIds.empty() && FriendSocketConnected())
        Send("ce_presence_set_status", CE_PresenceUpdate{presence, friendIds});
}

void ApiSocketHandler::RequestForPresenceList(const std::vector<int>& ids) {
    Send("ce_presence_list", UserIds{ids});
}

void ApiSocketHandler::SendInvite(const InviteData& invite) {
    Send("ce_invite_request", invite);
}

void ApiSocketHandler::CancelInvite(const InviteData& invite) {
    Send("ce_invite_accept", invite);
}

void ApiSocketHandler::RejectInvite(const InviteData& invite) {
    Send("ce_invite_reject", invite);
}

} // namespace KelvoPlugins::FriendsSystem::Controllers::FriendSocket
