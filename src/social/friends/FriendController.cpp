#include "social/friends/FriendController.h"

#include "engine/core/Log.h"
#include "services/login/Login.h"
#include "services/profile/Profile.h"
#include "social/friends/Friends.h"
#include "social/presence/ApiSocketHandler.h"

namespace KelvoPlugins::FriendsSystem::Controllers {

namespace {

/// Time for a new friend's device to list the player, before it is told their presence.
constexpr double presenceResendDelay = 3;
/// When the lists are read again after an action without an answer: a request that the server still held when the
/// app gave up is carried out later.
constexpr double rereadDelays[] = {0, 3, 8, 20};

/// No answer came, or the server says that the relation is already so or no longer allows it: the device's lists
/// may not be the server's.
bool ListsMayDiffer(const RequestError& error) {
    return error.GetErrorCode() == -1 || Friends::IsSettledRefusal(error);
}

void ResendPresence() {
    const EPresenceStatus status = Profile::GetMyCurrentPresence();
    Profile::UpdateMyCurrentPresence(status == EPresenceStatus::offline ? EPresenceStatus::Online : status);
}

} // namespace

FriendController::FriendController(FriendEvent& friendEvent)
    : QObject(&friendEvent), F_event(friendEvent), F_data(friendEvent) {
    connect(Login::Events(), &Login::onAuthenticated, this, &FriendController::OnAuthenticated);
    connect(Login::Events(), &Login::onLogout, this, &FriendController::OnLogOut);
    RegisterEvents();
}

void FriendController::Init(Callback<> onFriendInitialized) {
    F_data.FetchAllFriendLists({this, [this, onFriendInitialized] {
                                    _friendsReady = true;
                                    UpdateAllFriendsPresence();
                                    onFriendInitialized();
                                    emit OnFriendDataReady();
                                }});
}

void FriendController::OnAuthenticated(AccountType type) {
    if (type == AccountType::none || type == AccountType::offline)
        return;
    _friendsReady = false;
    Init({});
}

void FriendController::OnLogOut(LogoutType type) {
    ApiSocketHandler::Instance()->CleanupSocketConnection();
    // The next login reads every list anyway.
    _rereads.reset();
    if (type == LogoutType::reloginNotAllowed)
        F_data.ClearAllList();
}

void FriendController::UpdateAllFriendsPresence() {
    if (!_friendsReady || !F_data.AllFriends())
        return;
    std::vector<int> ids;
    for (const FriendPtr& entry : *F_data.AllFriends()) {
        bool isNumber = false;
        if (const int id = entry->profile->id.toInt(&isNumber); isNumber)
            ids.push_back(id);
    }
    ApiSocketHandler::Instance()->RequestForPresenceList(ids);
}

FriendPtr FriendController::ConvertToFriendProfile(const ProfilePtr& profile) {
    const auto entry = std::make_shared<FriendDto>();
    entry->profile = profile;
    return entry;
}

void FriendController::SendFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndAdd(FriendAPI::SendFriendRequest, id, std::bind_front(&FriendData::HandleNewFriendRequestSent, &F_data),
              onSuccess, Announcing(&FriendEvent::OnFriendRequestSendFailed, onError));
}

void FriendController::AcceptFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndAdd(FriendAPI::AcceptFriendRequest, id, std::bind_front(&FriendController::AddFriend, this), onSuccess,
              Announcing(&FriendEvent::OnFriendAcceptFailed, onError));
}

void FriendController::BlockUser(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndAdd(FriendAPI::BlockFriend, id, std::bind_front(&FriendData::HandleUserBlocked, &F_data), onSuccess,
              Announcing(&FriendEvent::OnUserBlockFailed, onError));
}

void FriendController::UnblockUser(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::UnblockUser, id, &FriendData::HandleUserUnblocked, "unblock failed", onSuccess,
               Announcing(&FriendEvent::OnUnblockFailed, onError));
}

void FriendController::CancelFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::CancelFriendRequest, id, &FriendData::HandleFriendRequestCancelled, "cancel failed",
               onSuccess, Announcing(&FriendEvent::OnRequestCancelFailed, onError));
}

void FriendController::RejectFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::RejectFriendRequest, id, &FriendData::HandleUserRejected, "reject failed", onSuccess,
               Announcing(&FriendEvent::OnFriendRejectFailed, onError));
}

void FriendController::RemoveFriend(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::RemoveFriend, id, &FriendData::HandleFriendRemoved, "remove failed", onSuccess,
               Announcing(&FriendEvent::OnFriendRemoveFailed, onError));
}

void FriendController::MarkFavourite(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::MarkFriendAsFavourite, id, &FriendData::HandleUserMarkedFavourite, "mark fav failed",
               onSuccess, Announcing(&FriendEvent::OnMarkFavouriteFailed, onError));
}

void FriendController::MarkUnFavourite(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::MarkFriendAsUnfavourite, id, &FriendData::HandleUserMarkedUnFavourite, "mark unfav failed",
               onSuccess, Announcing(&FriendEvent::OnUnMarkFavouriteFailed, onError, EventFirst::Yes));
}

void FriendController::ActAndAdd(Request request, const QString& id, std::function<void(const FriendPtr&)> add,
                                 EntryCallback onSuccess, ErrorCallback onError) {
    const auto addAndReport = [add, onSuccess](const FriendPtr& entry) {
        add(entry);
        onSuccess(entry);
    };
    request(id, {F_data.Account(), [=, this] { FetchEntry(id, addAndReport, onError); }}, onError);
}

// Member pointers go through std::invoke here: GCC 12 miscompiles (member.*pointer)() under -fsanitize=vptr.
void FriendController::ActAndMove(Request request, const QString& id, FriendPtr (FriendData::*move)(const QString&),
                                  const QString& noEntryText, EntryCallback onSuccess, ErrorCallback onError) {
    const auto moveAndReport = [=, this] {
        if (const FriendPtr entry = std::invoke(move, F_data, id))
            onSuccess(entry);
        else
            onError(DeviceError(noEntryText));
    };
    request(id, {F_data.Account(), moveAndReport}, onError);
}

ErrorCallback FriendController::Announcing(FailureEvent event, ErrorCallback onError, EventFirst eventFirst) {
    return {this, [this, event, onError, eventFirst](const RequestError& error) {
                if (ListsMayDiffer(error))
                    ReadListsAgain();
                if (eventFirst == EventFirst::Yes)
                    emit std::invoke(event, F_event);
                onError(error);
                if (eventFirst == EventFirst::No)
                    emit std::invoke(event, F_event);
            }};
}

void FriendController::ReadListsAgain() {
    _rereads = std::make_unique<QObject>();
    for (const double delay : rereadDelays) {
        // A friend whom the server has added meanwhile is told the player's presence, as after an acceptance.
        Clock::After(delay, {_rereads.get(), [this] {
                                 F_data.FetchAllFriendLists({this, [this] {
                                                                 UpdateAllFriendsPresence();
                                                                 ResendPresence();
                                                             }});
                             }},
                     TimeBase::Real);
    }
}

void FriendController::FetchEntry(const QString& id, std::function<void(const FriendPtr&)> onEntry,
                                  ErrorCallback onError) {
    const auto onProfile = [onEntry, onError](const ProfilePtr& profile) {
        if (profile)
            onEntry(ConvertToFriendProfile(profile));
        else
            onError(DeviceError("profile fetch failed"));
    };
    Profile::GetProfileFromId_Async(id).Then({F_data.Account(), onProfile});
}

void FriendController::AddFriend(const FriendPtr& entry) {
    F_data.HandleFriendRequestAccepted(entry);
    Clock::After(presenceResendDelay, {F_data.Account(), ResendPresence}, TimeBase::Real);
}

void FriendController::RegisterEvents() {
    using Socket = ApiSocketHandler;
    const Socket* socket = Socket::Instance();
    connect(socket, &Socket::OnConnectedToSocket, this, &FriendController::OnConnectedToToFriendSocket);
    connect(socket, &Socket::OnPlayerUnfriended, this, &FriendController::OnPlayerUnFriended);
    connect(socket, &Socket::OnFriendRequestReceived, this, &FriendController::OnFriendRequestReceived);
    connect(socket, &Socket::OnMyFriendRequestAccepted, this, &FriendController::OnUserAcceptedFriendRequest);
    connect(socket, &Socket::OnUserBlockedUs, this, &FriendController::OnUserBlockedUs);
    connect(socket, &Socket::OnUserUnblockedUs, this, &FriendController::OnUserUnblockedUs);
    connect(socket, &Socket::OnFriendRequestReceivedCancelled, this, &FriendController::OnUserCancelledRequest);
    connect(socket, &Socket::OnMyFriendRequestSentRejected, this, &FriendController::OnFriendRequestRejected);
    connect(socket, &Socket::OnFriendsPresenceReceived, this, &FriendController::OnFriendsPresenceUpdated);
    connect(socket, &Socket::OnFriendPresenceUpdated, this, &FriendController::OnFriendPresenceUpdated);
}

void FriendController::OnConnectedToToFriendSocket() {
    UpdateAllFriendsPresence();
}

void FriendController::EndRelation(const SE_ProfileDto& player, void (FriendEvent::*event)(const QString&)) {
    const QString id = QString::number(player.id);
    F_data.HandleFriendRemoved(id);
    emit std::invoke(event, F_event, id);
}

void FriendController::OnPlayerUnFriended(const SE_ProfileDto& player) {
    EndRelation(player, &FriendEvent::OnSomeoneUnfriendsUs);
}

void FriendController::OnUserBlockedUs(const SE_ProfileDto& player) {
    EndRelation(player, &FriendEvent::OnSomeoneBlockedUs);
}

void FriendController::OnUserUnblockedUs(const SE_ProfileDto& /*player*/) {
    Init({this, [] { Log::Info("friends initialized"); }});
}

void FriendController::OnUserCancelledRequest(const SE_ProfileDto& player) {
    EndRelation(player, &FriendEvent::OnSomeoneCancelledRequest);
}

void FriendController::OnFriendRequestRejected(const SE_ProfileDto& player) {
    EndRelation(player, &FriendEvent::OnSomeoneRejectedOurRequest);
}

void FriendController::OnFriendsPresenceUpdated(const std::vector<SE_PresenceListDto>& players) {
    F_data.HandleMultiplePresenceChanged(players);
}

void FriendController::OnFriendPresenceUpdated(const SE_PresenceUpdatedDto& update) {
    F_data.HandleSingleOnlineStatusChanged(update);
}

void FriendController::OnFriendRequestReceived(const SE_ProfileDto& sender) {
    FetchEntry(QString::number(sender.id), [this, id = sender.id](const FriendPtr& entry) {
        F_data.HandleNewFriendRequestReceived(entry);
        ApiSocketHandler::Instance()->RequestForPresenceList({id});
    });
}

void FriendController::OnUserAcceptedFriendRequest(const SE_ProfileDto& player) {
    const QString id = QString::number(player.id);
    FetchEntry(id, std::bind_front(&FriendController::AddFriend, this));
    emit F_event.OnSomeoneAcceptedOurRequest(id);
}

} // namespace KelvoPlugins::FriendsSystem::Controllers
