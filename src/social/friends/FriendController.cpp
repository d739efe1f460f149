/*
 * Keeps the local friend lists in step with the server, for the player's own actions and for what
 * other players do. An action sends its request, changes F_data once the server agrees, and then
 * reports to the caller. One that gets no answer is parked in _unsettled, and the lists are read
 * again several times until they show it done or the last reading has passed. Socket messages
 * change F_data directly and are passed on as events of F_event. Login starts a full read of the
 * lists, and logout drops the pending readings and parked actions.
 */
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

// What the lists show once each action has been carried out.
bool IsFriend(EFriendType relation) {
    // A favourite is still a friend, so a check for Normal alone would miss an accepted player who
    // has since been marked.
    return relation == EFriendType::Normal || relation == EFriendType::Favorite;
}
// A request that the other player accepts at once makes them a friend.
bool IsAsked(EFriendType relation) {
    return relation == EFriendType::RequestSent || IsFriend(relation);
}
// Also holds for a blocked player, so a removal counts as done if the player was blocked
// meanwhile.
bool IsNoFriend(EFriendType relation) {
    return !IsFriend(relation);
}
bool IsBlocked(EFriendType relation) {
    return relation == EFriendType::Blocked;
}
bool IsNotBlocked(EFriendType relation) {
    return relation != EFriendType::Blocked;
}
// Holds too once the other player has accepted: a cancellation then counts as done although the
// two are friends.
bool IsNotAsked(EFriendType relation) {
    return relation != EFriendType::RequestSent;
}
bool IsNotAsking(EFriendType relation) {
    return relation != EFriendType::RequestReceived;
}
bool IsFavourite(EFriendType relation) {
    return relation == EFriendType::Favorite;
}
// Stricter than "not a favourite": a player who is no longer a friend does not show that the mark
// was taken off.
bool IsNormal(EFriendType relation) {
    return relation == EFriendType::Normal;
}

// Sends the current status again so that friends receive it. Offline is replaced by Online; any
// other status goes out unchanged.
void ResendPresence() {
    const EPresenceStatus status = Profile::GetMyCurrentPresence();
    Profile::UpdateMyCurrentPresence(status == EPresenceStatus::offline ? EPresenceStatus::Online : status);
}

} // namespace

// The event object is the QObject parent, so it deletes this controller along with itself. The
// login signals are connected here and the socket signals in RegisterEvents.
FriendController::FriendController(FriendEvent& friendEvent)
    : QObject(&friendEvent), F_event(friendEvent), F_data(friendEvent) {
    connect(Login::Events(), &Login::onAuthenticated, this, &FriendController::OnAuthenticated);
    connect(Login::Events(), &Login::onLogout, this, &FriendController::OnLogOut);
    RegisterEvents();
}

// Reads all lists and then finishes in a fixed order: _friendsReady has to be set first, because
// UpdateAllFriendsPresence returns early without it, and the caller's callback runs before
// OnFriendDataReady is emitted.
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
    // Until the new lists are in, a socket connection must not ask for presences based on the
    // lists of an earlier login.
    _friendsReady = false;
    Init({});
}

void FriendController::OnLogOut(LogoutType type) {
    ApiSocketHandler::Instance()->CleanupSocketConnection();
    // The next login reads every list anyway.
    _rereads.reset();
    // The parked actions go without a call to either of their outcomes. Destroying _rereads above
    // has already ended the timers bound to it.
    _unsettled.clear();
    // After any other kind of logout the lists stay filled until they are read again.
    if (type == LogoutType::reloginNotAllowed)
        F_data.ClearAllList();
}

// Called both when the lists arrive and when the socket connects, as either may come first. If the
// socket is first, the guard returns and Init asks later; if the lists are first, the connection
// repeats the request.
void FriendController::UpdateAllFriendsPresence() {
    if (!_friendsReady || !F_data.AllFriends())
        return;
    std::vector<int> ids;
    for (const FriendPtr& entry : *F_data.AllFriends()) {
        bool isNumber = false;
        // Profiles hold the id as text but the socket takes integers, so an id that does not parse
        // as an int is left out of the request.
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

// The target is usually in no list yet, so the actions built on ActAndAdd fetch a profile to make
// the entry. Cancelling, removing and the like use ActAndMove, which works on an entry already
// listed.
void FriendController::SendFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndAdd(FriendAPI::SendFriendRequest, id, std::bind_front(&FriendData::HandleNewFriendRequestSent, &F_data),
              IsAsked, onSuccess, Announcing(&FriendEvent::OnFriendRequestSendFailed, onError));
}

void FriendController::AcceptFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndAdd(FriendAPI::AcceptFriendRequest, id, std::bind_front(&FriendController::AddFriend, this), IsFriend,
              onSuccess, Announcing(&FriendEvent::OnFriendAcceptFailed, onError));
}

// Adds rather than moves, since a player can be blocked without being in any of the lists.
void FriendController::BlockUser(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndAdd(FriendAPI::BlockFriend, id, std::bind_front(&FriendData::HandleUserBlocked, &F_data), IsBlocked,
              onSuccess, Announcing(&FriendEvent::OnUserBlockFailed, onError));
}

void FriendController::UnblockUser(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::UnblockUser, id, &FriendData::HandleUserUnblocked, IsNotBlocked, "unblock failed", onSuccess,
               Announcing(&FriendEvent::OnUnblockFailed, onError));
}

void FriendController::CancelFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::CancelFriendRequest, id, &FriendData::HandleFriendRequestCancelled, IsNotAsked,
               "cancel failed", onSuccess, Announcing(&FriendEvent::OnRequestCancelFailed, onError));
}

void FriendController::RejectFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::RejectFriendRequest, id, &FriendData::HandleUserRejected, IsNotAsking, "reject failed",
               onSuccess, Announcing(&FriendEvent::OnFriendRejectFailed, onError));
}

void FriendController::RemoveFriend(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::RemoveFriend, id, &FriendData::HandleFriendRemoved, IsNoFriend, "remove failed", onSuccess,
               Announcing(&FriendEvent::OnFriendRemoveFailed, onError));
}

void FriendController::MarkFavourite(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::MarkFriendAsFavourite, id, &FriendData::HandleUserMarkedFavourite, IsFavourite,
               "mark fav failed", onSuccess, Announcing(&FriendEvent::OnMarkFavouriteFailed, onError));
}

// The event goes out before onError here, so listeners hear of the failure ahead of the caller.
void FriendController::MarkUnFavourite(const QString& id, EntryCallback onSuccess, ErrorCallback onError) {
    ActAndMove(FriendAPI::MarkFriendAsUnfavourite, id, &FriendData::HandleUserMarkedUnFavourite, IsNormal,
               "mark unfav failed", onSuccess,
               Announcing(&FriendEvent::OnUnMarkFavouriteFailed, onError, EventFirst::Yes));
}

// Runs an action whose entry must be built from a profile. On success the profile is fetched, the
// entry is put into the lists by add and then handed to onSuccess. A request that fails goes to
// Unsettled, which may finish it later through reportListed.
void FriendController::ActAndAdd(Request request, const QString& id, std::function<void(const FriendPtr&)> add,
                                 Done done, EntryCallback onSuccess, ErrorCallback onError) {
    const auto addAndReport = [add, onSuccess](const FriendPtr& entry) {
        // The lists change first, so onSuccess already finds the entry in them.
        add(entry);
        onSuccess(entry);
    };
    // The server has carried the request out: the lists read again show how.
    const ErrorCallback failAndReadAgain{this, [this, onError](const RequestError& error) {
                                             ReadListsAgain();
                                             onError(error);
                                         }};
    // Used when a later reading shows the action done. It does not call add, because the lists
    // just read from the server hold the entry already.
    const auto reportListed = [this, id, onSuccess, onError] {
        if (const FriendPtr entry = EntryOf(id))
            onSuccess(entry);
        else
            onError(DeviceError("profile fetch failed"));
    };
    request(id, {F_data.Account(), [=, this] { FetchEntry(id, addAndReport, failAndReadAgain); }},
            Unsettled(id, done, reportListed, onError));
}

// Member pointers go through std::invoke here: GCC 12 miscompiles (member.*pointer)() under -fsanitize=vptr.
void FriendController::ActAndMove(Request request, const QString& id, FriendPtr (FriendData::*move)(const QString&),
                                  Done done, const QString& noEntryText, EntryCallback onSuccess,
                                  ErrorCallback onError) {
    // Here the local move happens without another fetch. A null result means that the lists had no
    // entry to move although the server has carried the action out, so they are read again and the
    // caller still gets an error.
    const auto moveAndReport = [=, this] {
        if (const FriendPtr entry = std::invoke(move, F_data, id)) {
            onSuccess(entry);
        } else {
            ReadListsAgain();
            onError(DeviceError(noEntryText));
        }
    };
    // The entry that the action was about, which the lists read again have replaced or dropped.
    const auto reportListed = [this, id, before = EntryOf(id), noEntryText, onSuccess, onError] {
        // The earlier entry comes first because after a removal the new lists have none for this
        // id; without it a removal that worked would be reported as failed.
        if (const FriendPtr entry = before ? before : EntryOf(id))
            onSuccess(entry);
        else
            onError(DeviceError(noEntryText));
    };
    request(id, {F_data.Account(), moveAndReport}, Unsettled(id, done, reportListed, onError));
}

// Wraps onError for an action's request. An answered refusal is passed on at once; with code -1
// the error is held back and the action waits for the lists to show how it ended.
ErrorCallback FriendController::Unsettled(const QString& id, Done done, std::function<void()> onDone,
                                          ErrorCallback onError) {
    return {this, [=, this](const RequestError& error) {
                // Refused as already so, or as no longer possible: the lists read again show how things stand.
                if (Friends::IsSettledRefusal(error))
                    ReadListsAgain();
                // A request that got an answer has a status; one without may still be carried out.
                if (error.GetErrorCode() != -1)
                    return onError(error);
                // readsAfter records the readings begun so far, whose lists may predate the
                // action: with _readings at 5, reading 5 is ignored and 6 is the first that
                // counts. lastRead stays empty until the final reading of a series begins.
                _unsettled.push_back({.id = id,
                                      .done = done,
                                      .onDone = onDone,
                                      .onNotDone = [onError, error] { onError(error); },
                                      .readsAfter = _readings,
                                      .lastRead = {}});
                ReadListsAgain();
                emit F_event.OnActionUnanswered(id);
            }};
}

// Wraps onError so that a failure also emits the given event of F_event. It sits inside Unsettled,
// so an unanswered action is not announced as failed while it is still waiting.
ErrorCallback FriendController::Announcing(FailureEvent event, ErrorCallback onError, EventFirst eventFirst) {
    return {this, [this, event, onError, eventFirst](const RequestError& error) {
                if (eventFirst == EventFirst::Yes)
                    emit std::invoke(event, F_event);
                onError(error);
                if (eventFirst == EventFirst::No)
                    emit std::invoke(event, F_event);
            }};
}

// Starts a fresh series of readings. Replacing _rereads destroys the old context object and with
// it the timers still pending, so quick repeated calls do not pile up; fetches already begun are
// bound to this and still finish.
void FriendController::ReadListsAgain() {
    _rereads = std::make_unique<QObject>();
    for (const double delay : rereadDelays) {
        // The index -1 from the end gives the last array element, 20. The exact comparison works
        // because delay is a copy of an element of the same array.
        const bool last = delay == std::end(rereadDelays)[-1];
        Clock::After(delay,
                     {_rereads.get(),
                      [this, last] {
                          // Numbered when the reading starts, not when its lists arrive, so that
                          // SettleActions can tell whether it began after an action was parked.
                          const int reading = ++_readings;
                          if (last) {
                              // An action that already has a last reading keeps it, so later
                              // series cannot prolong its wait. One whose series was replaced
                              // before its final reading gets its limit from the new series
                              // instead.
                              for (UnsettledAction& action : _unsettled)
                                  action.lastRead = action.lastRead.value_or(reading);
                          }
                          // A friend whom the server has added meanwhile is told the player's presence, as
                          // after an acceptance.
                          F_data.FetchAllFriendLists({this, [this, reading] {
                                                          UpdateAllFriendsPresence();
                                                          ResendPresence();
                                                          SettleActions(reading);
                                                      }});
                      }},
                     TimeBase::Real);
    }
}

// Decides the parked actions after a reading. For an action with readsAfter 5 and an undisturbed
// series of readings 6 to 9, the first complete one that shows it done leads to onDone; if none
// has by reading 9, onNotDone passes on the original error.
void FriendController::SettleActions(int reading) {
    // Lists of which some failed to arrive show nothing done; the last reading ends the wait all the same.
    const bool complete = !F_data.FetchFailed();
    // Outcomes are copied out and run after the walk, because a new action could add to _unsettled
    // and invalidate the iterators of erase_if.
    std::vector<std::function<void()>> outcomes;
    std::erase_if(_unsettled, [&](const UnsettledAction& action) {
        if (reading <= action.readsAfter)
            return false;
        // Tested before the limit, so an action that only the last reading shows as done still
        // counts as a success.
        if (complete && action.done(F_data.GetFriendTypeFromID(action.id)))
            outcomes.push_back(action.onDone);
        else if (action.lastRead && reading >= *action.lastRead)
            outcomes.push_back(action.onNotDone);
        else
            return false;
        return true;
    });
    // An outcome may start another action.
    for (const std::function<void()>& outcome : outcomes)
        outcome();
}

// Returns the first match in the order normal, favourite, sent, received, blocked, or null if the
// id is in none of them. The loop goes over pointers so that the lists are not copied.
FriendPtr FriendController::EntryOf(const QString& id) const {
    for (const OptionalFriends* list :
         {&F_data.NormalFriends(), &F_data.FavouriteFriends(), &F_data.SentRequestPlayers(),
          &F_data.ReceivedRequestPlayers(), &F_data.BlockedPlayers()}) {
        if (FriendPtr entry = FriendData::GetUserWithId(*list, id))
            return entry;
    }
    return nullptr;
}

// Gets the profile for an id and wraps it in a new entry, without touching the lists: adding it is
// up to onEntry. A null profile goes to onError with code -1.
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

// Shared by both directions of an acceptance, the player's own and the one reported by the socket.
// The entry is listed at once, and the presence follows after presenceResendDelay.
void FriendController::AddFriend(const FriendPtr& entry) {
    F_data.HandleFriendRequestAccepted(entry);
    Clock::After(presenceResendDelay, {F_data.Account(), ResendPresence}, TimeBase::Real);
}

// Must run once per controller, as it does from the constructor: Qt would add a second set of
// connections on another call, and each message would be handled twice.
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

// Common path for being unfriended, blocked, cancelled or rejected: in all four the player leaves
// the lists. The removal comes before the event, so listeners that look at the lists see the new
// state.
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

// The message itself changes no entry; all lists are read anew, which also emits OnFriendDataReady
// again.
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
        // Asked for after the entry has been added, so that the presence that comes back has an
        // entry to go to. The socket takes the numeric id, the profile fetch its text form.
        ApiSocketHandler::Instance()->RequestForPresenceList({id});
    });
}

void FriendController::OnUserAcceptedFriendRequest(const SE_ProfileDto& player) {
    const QString id = QString::number(player.id);
    FetchEntry(id, std::bind_front(&FriendController::AddFriend, this));
    // Does not wait for the profile fetch, so a listener should not count on finding the player
    // among the friends yet.
    emit F_event.OnSomeoneAcceptedOurRequest(id);
}

} // namespace KelvoPlugins::FriendsSystem::Controllers
