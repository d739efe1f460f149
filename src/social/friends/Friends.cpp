/*
 * Gives the rest of the program static access to the friends system, passing calls on to one
 * controller that Init creates. Init has to come first: until then actions report an error, the
 * plain getters answer "not known", and the asynchronous ones report an error and resolve with
 * nothing. Actions also need an internet connection, which CanAct checks, while reads need only
 * the controller. Results come back through the callbacks, and changes to the lists through the
 * events of the object that Events returns.
 */
#include "social/friends/Friends.h"

#include "engine/core/Log.h"
#include "foundation/net/InternetConnectionTester.h"
#include "services/Service.h"
#include "social/friends/FriendController.h"

namespace KelvoPlugins {

Friends* Friends::Events() {
    return &Service<Friends>();
}

// Can be called again: the controller is created once, and later calls only run its Init with the
// new callback. The event object passed to the controller owns it, so nothing here deletes it.
void Friends::Init(Callback<> onFriendsReady) {
    if (!Controller())
        Events()->_friendController = new FriendsSystem::Controllers::FriendController(*Events());
    Controller()->Init(onFriendsReady);
}

// Reports the missing controller itself, so a caller that gets false must not call onError a
// second time.
bool Friends::IsReady(const ErrorCallback& onError) {
    if (!Controller())
        onError(DeviceError("Friend Not Ready, you probably need to initialize it first"));
    return Controller();
}

// The connection is checked first, so a device that is offline and not initialised reports only
// the lack of a connection. That error goes to onOffline alone; without it there is just the log
// line, and onError isn't called.
bool Friends::CanAct(const ErrorCallback& onError, const ErrorCallback& onOffline) {
    if (InternetConnectionTester::IsInternetConnectionAvailable())
        return IsReady(onError);
    Log::Error("No internet connection , please connect to internet");
    if (onOffline)
        onOffline(DeviceError("no internet"));
    return false;
}

// Passes no onOffline, so when offline neither callback runs.
void Friends::SendFriendRequest(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    if (CanAct(onError))
        Controller()->SendFriendRequest(id, onSuccess, onError);
}

void Friends::AcceptFriendRequest(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    if (CanAct(onError))
        Controller()->AcceptFriendRequest(id, onSuccess, onError);
}

void Friends::BlockUser(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    if (CanAct(onError))
        Controller()->BlockUser(id, onSuccess, onError);
}

void Friends::UnblockUser(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    if (CanAct(onError))
        Controller()->UnblockUser(id, onSuccess, onError);
}

void Friends::CancelFriendRequest(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    if (CanAct(onError))
        Controller()->CancelFriendRequest(id, onSuccess, onError);
}

void Friends::RejectFriendRequest(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    // The error callback is passed twice, so that being offline reaches the caller as well as a
    // missing controller.
    if (CanAct(onError, onError))
        Controller()->RejectFriendRequest(id, onSuccess, onError);
}

void Friends::RemoveFriend(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    if (CanAct(onError, onError))
        Controller()->RemoveFriend(id, onSuccess, onError);
}

void Friends::MarkFavourite(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    if (CanAct(onError, onError))
        Controller()->MarkFavourite(id, onSuccess, onError);
}

void Friends::MarkUnFavourite(const QString& id, FriendCallback onSuccess, ErrorCallback onError) {
    if (CanAct(onError, onError))
        Controller()->MarkUnFavourite(id, onSuccess, onError);
}

// Answers at once with what is known. If the merge is absent, it also starts a fetch, whose result
// arrives later through the list events, or OnFriendsFetchFailed if it fails; until then the
// answer stays "not known". Each call made in that time starts another fetch.
OptionalFriends Friends::GetAllFriends() {
    if (!Controller())
        return {};
    if (!Controller()->F_data.AllFriends())
        GetAllFriends_Async({}, {Events(), [](const RequestError&) { emit Events()->OnFriendsFetchFailed(); }});
    return Controller()->F_data.AllFriends();
}

// Unlike GetAllFriends, this never starts a fetch. The caller gets a copy of the list, but its
// entries are the same objects that the controller holds.
OptionalFriends Friends::GetNormalFriends() {
    return Controller() ? Controller()->F_data.NormalFriends() : std::nullopt;
}

OptionalFriends Friends::GetFavouriteFriends() {
    return Controller() ? Controller()->F_data.FavouriteFriends() : std::nullopt;
}

OptionalFriends Friends::GetSentRequests() {
    return Controller() ? Controller()->F_data.SentRequestPlayers() : std::nullopt;
}

OptionalFriends Friends::GetReceivedRequests() {
    return Controller() ? Controller()->F_data.ReceivedRequestPlayers() : std::nullopt;
}

OptionalFriends Friends::GetBlockedUsers() {
    return Controller() ? Controller()->F_data.BlockedPlayers() : std::nullopt;
}

// Also false before Init and before the first full fetch has ended, so false alone doesn't mean
// that the lists have arrived.
bool Friends::FetchFailed() {
    return Controller() && Controller()->F_data.FetchFailed();
}

// NotFriend also stands for "no controller yet" and for lists that aren't known, so it is no proof
// that the players are unrelated.
EFriendType Friends::GetFriendTypeFromID(const QString& id) {
    return Controller() ? Controller()->F_data.GetFriendTypeFromID(id) : EFriendType::NotFriend;
}

// Without a controller the future is already resolved with an absent list, so code that awaits it
// goes on instead of waiting forever.
FutureFriends Friends::GetNormalFriends_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return IsReady(onError) ? Controller()->F_data.GetNormalFriends_Async(onFetched, onError)
                            : FutureFriends::Resolved({});
}

FutureFriends Friends::GetFavouriteFriends_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return IsReady(onError) ? Controller()->F_data.GetFavouriteFriends_Async(onFetched, onError)
                            : FutureFriends::Resolved({});
}

FutureFriends Friends::GetAllFriends_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return IsReady(onError) ? Controller()->F_data.GetAllFriends_Async(onFetched, onError)
                            : FutureFriends::Resolved({});
}

FutureFriends Friends::GetSentFriendRequests_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return IsReady(onError) ? Controller()->F_data.GetSentFriendRequests_Async(onFetched, onError)
                            : FutureFriends::Resolved({});
}

FutureFriends Friends::GetReceivedRequests_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return IsReady(onError) ? Controller()->F_data.GetReceivedRequests_Async(onFetched, onError)
                            : FutureFriends::Resolved({});
}

FutureFriends Friends::GetBlockedList_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return IsReady(onError) ? Controller()->F_data.GetBlockedList_Async(onFetched, onError)
                            : FutureFriends::Resolved({});
}

} // namespace KelvoPlugins
