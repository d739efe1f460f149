/*
 * Keeps five friend lists, each absent until known, and a merged one built from favourites and
 * normal friends. Fetched lists come in through Refresh, which has an Update method store them and
 * then answers the caller from the stored list. Actions and pushes come in through the Handle
 * methods, which move single entries with Take and Put. A change to favourites or normal friends
 * has to end in UpdateAllFriendList, which rebuilds the merge and announces it; the request and
 * blocked lists are announced on their own.
 */
#include "social/friends/FriendData.h"

#include "engine/core/Log.h"
#include "services/profile/Profile.h"

#include <algorithm>

namespace KelvoPlugins::FriendsSystem::Controllers {

// Compares the id inside each entry's profile, so no list may hold a null entry or one without a
// profile. An absent list gives null, just like a player who isn't in it.
FriendPtr FriendData::GetUserWithId(const OptionalFriends& list, const QString& id) {
    if (!list)
        return nullptr;
    const auto found = std::ranges::find(*list, id, [](const FriendPtr& entry) { return entry->profile->id; });
    return found == list->end() ? nullptr : *found;
}

bool FriendData::IsIdPresent(const OptionalFriends& list, const QString& id) {
    return GetUserWithId(list, id) != nullptr;
}

void FriendData::RemoveAllIfPresent(const QString& id, OptionalFriends& list) {
    if (list)
        std::erase_if(*list, [&id](const FriendPtr& entry) { return entry->profile->id == id; });
}

// Statuses are compared as plain numbers: {1, 3, 2} gives 3. The empty case is handled apart
// because max needs at least one value.
EPresenceStatus FriendData::GetHighestNo(const std::vector<int>& values) {
    return EPresenceStatus(values.empty() ? -1 : std::ranges::max(values));
}

namespace {

using Store = FriendData;

/// Removes a player from a list. The entry that comes back is related to nobody until it is put somewhere.
FriendPtr Take(OptionalFriends& list, const QString& id) {
    // The copy keeps hold of the entry while the erase below removes the list's own pointer to it.
    // Duplicates all go, but only the first of them comes back.
    const FriendPtr taken = Store::GetUserWithId(list, id);
    if (taken) {
        Store::RemoveAllIfPresent(id, list);
        taken->FriendType = EFriendType::NotFriend;
    }
    return taken;
}

/// Appends an entry, in place of any that the player has in the list.
void Put(OptionalFriends& list, const FriendPtr& entry, EFriendType relation) {
    if (!list)
        list.emplace();
    Take(list, entry->profile->id);
    // Has to follow Take: if this same entry was already in the list, Take has just marked it
    // NotFriend.
    entry->FriendType = relation;
    list->push_back(entry);
}

// The entries must not be the list's own contents, because emplace destroys the old value before
// it copies the new one. The stored list is returned so that callers can announce it directly.
const FriendList& Replace(OptionalFriends& list, const FriendList& entries, EFriendType relation) {
    for (const FriendPtr& entry : entries)
        entry->FriendType = relation;
    return list.emplace(entries);
}

} // namespace

FriendData::FriendData(FriendEvent& friendEvent) : _friendEvent(friendEvent) {
    connect(Profile::Events(), &Profile::OnProfileFetched, this, &FriendData::HandleNewProfileFetched);
}

EFriendType FriendData::GetFriendTypeFromID(const QString& id) const {
    // The list decides, whatever the entry says of itself.
    const std::pair<const OptionalFriends*, EFriendType> lists[] = {{&_normal, EFriendType::Normal},
                                                                    {&_favourites, EFriendType::Favorite},
                                                                    {&_sent, EFriendType::RequestSent},
                                                                    {&_received, EFriendType::RequestReceived},
                                                                    {&_blocked, EFriendType::Blocked}};
    // The first list that has the player wins, so the order of the table counts: an id in both
    // _sent and _blocked gives RequestSent.
    for (const auto& [list, relation] : lists) {
        if (IsIdPresent(*list, id))
            return relation;
    }
    return EFriendType::NotFriend;
}

void FriendData::FetchAllFriendLists(Callback<> onFriendsDataReady) {
    RoutineHandle::Start(Account(), FetchEveryList(onFriendsDataReady));
}

// Runs under the account object, so ClearAllList ends it midway and onDone is then not called. A
// list that fails doesn't stop the ones after it.
Routine FriendData::FetchEveryList(Callback<> onDone) {
    const auto failed = std::make_shared<bool>(false);
    const ErrorCallback noteFailure{Account(), [failed](const RequestError&) { *failed = true; }};
    for (const auto fetch : {&FriendData::GetAllFriends_Async, &FriendData::GetReceivedRequests_Async,
                             &FriendData::GetSentFriendRequests_Async, &FriendData::GetBlockedList_Async}) {
        const FutureFriends fetched = (this->*fetch)({}, noteFailure);
        co_await fetched;
    }
    // Stored before anything is announced, so that whoever asks FetchFailed from the event or from
    // onDone gets the result of this round.
    _fetchFailed = *failed;
    if (*failed)
        emit _friendEvent.OnFriendsFetchFailed();
    onDone();
}

/// A failed fetch leaves its list as it was.
Callback<OptionalFriends> FriendData::Applying(Update update) {
    // With the account as receiver, a reply that was asked for before ClearAllList can't fill the
    // lists of the next player.
    return {Account(), [this, update](const OptionalFriends& fetched) {
                if (fetched)
                    (this->*update)(*fetched);
            }};
}

// The update is registered before the answer, so that the list is already stored when the caller
// hears of it. The answer has this object as receiver, not the account, so the returned future
// still resolves after ClearAllList. After a failed fetch onFetched is skipped, and the future
// resolves with the list as it was, which may be absent.
FutureFriends FriendData::Refresh(const FutureFriends& fetch, Update update, const OptionalFriends& list,
                                  FriendListCallback onFetched) {
    const FutureFriends refreshed;
    fetch.Then(Applying(update));
    fetch.Then({this, [refreshed, &list, onFetched](const OptionalFriends& fetched) {
                    if (fetched && list)
                        onFetched(*list);
                    refreshed.Resolve(list);
                }});
    return refreshed;
}

FutureFriends FriendData::GetNormalFriends_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return Refresh(FriendAPI::GetNormalFriends_Async({}, onError), &FriendData::UpdateNormalFriends, _normal,
                   onFetched);
}

FutureFriends FriendData::GetFavouriteFriends_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return Refresh(FriendAPI::GetFavouriteFriends_Async({}, onError), &FriendData::UpdateFavoriteFriends, _favourites,
                   onFetched);
}

FutureFriends FriendData::GetAllFriends_Async(FriendListCallback onFetched, ErrorCallback onError) {
    // One request brings two lists. Favourites are stored straight from their callback, while
    // normal friends pass through this future so that Refresh can store them and answer with the
    // merge. The lambda resolves its own copy, which works because copies of the future share one
    // state.
    const FutureFriends normal;
    FriendAPI::GetAllFriends_Async(Applying(&FriendData::UpdateFavoriteFriends),
                                   {this, [normal](const OptionalFriends& fetched) { normal.Resolve(fetched); }},
                                   onError);
    return Refresh(normal, &FriendData::UpdateNormalFriends, _all, onFetched);
}

FutureFriends FriendData::GetSentFriendRequests_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return Refresh(FriendAPI::GetSentFriendRequests({}, onError), &FriendData::UpdateRequestSentList, _sent, onFetched);
}

FutureFriends FriendData::GetReceivedRequests_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return Refresh(FriendAPI::GetReceivedFriendRequests({}, onError), &FriendData::UpdateRequestReceivedList, _received,
                   onFetched);
}

FutureFriends FriendData::GetBlockedList_Async(FriendListCallback onFetched, ErrorCallback onError) {
    return Refresh(FriendAPI::GetBLockedFriendList({}, onError), &FriendData::UpdateBlockedList, _blocked, onFetched);
}

// The merge is rebuilt here, but it is announced only once normal friends are known too.
void FriendData::UpdateFavoriteFriends(const FriendList& list) {
    Replace(_favourites, list, EFriendType::Favorite);
    UpdateAllFriendList();
}

void FriendData::UpdateNormalFriends(const FriendList& list) {
    Replace(_normal, list, EFriendType::Normal);
    UpdateAllFriendList();
}

void FriendData::UpdateBlockedList(const FriendList& list) {
    emit _friendEvent.onBlockedfriendsUpdated(Replace(_blocked, list, EFriendType::Blocked));
}

void FriendData::UpdateRequestSentList(const FriendList& list) {
    emit _friendEvent.onSentfriendsUpdated(Replace(_sent, list, EFriendType::RequestSent));
}

void FriendData::UpdateRequestReceivedList(const FriendList& list) {
    emit _friendEvent.onReceivedfriendsUpdated(Replace(_received, list, EFriendType::RequestReceived));
}

void FriendData::ClearAllList() {
    // Comes first: destroying the old object ends the work that hangs on it, before the updates
    // below send out their events.
    _account = std::make_unique<QObject>();
    _fetchFailed = false;
    // Set directly, without an update of its own, so that UpdateNormalFriends finds both lists
    // known and announces the empty merge once. The lists end up known and empty, not absent.
    _favourites.emplace();
    UpdateNormalFriends({});
    UpdateRequestReceivedList({});
    UpdateRequestSentList({});
    UpdateBlockedList({});
}

void FriendData::UpdateAllFriendList() {
    if (!_favourites || !_normal)
        return;
    // Favourites go in first, and the stable sort keeps them ahead of normal friends that compare
    // equal. With favourites A and normal friends B and C, all equal, the result is A, B, C. The
    // merge copies pointers, so a change to an entry shows in it too.
    FriendList& all = _all.emplace(*_favourites);
    all.insert(all.end(), _normal->begin(), _normal->end());
    // Stable, so that rows don't swap places with every presence report.
    std::ranges::stable_sort(all, Models::FriendComparer{});
    emit _friendEvent.onFavouriteFriendsUpdated(*_favourites);
    emit _friendEvent.onNormalFriendsUpdated(*_normal);
    Log::Info("all friends updated");
    emit _friendEvent.onAllFriendsUpdated(*_all);
}

// Announces a request list only if the player was in it, so an unrelated change causes no needless
// event.
void FriendData::DropRequests(const QString& id) {
    if (Take(_sent, id))
        emit _friendEvent.onSentfriendsUpdated(*_sent);
    if (Take(_received, id))
        emit _friendEvent.onReceivedfriendsUpdated(*_received);
}

// A player is in one request list at most: a request that we send replaces one received from them.
// The received list is announced before the sent one changes.
void FriendData::HandleNewFriendRequestSent(const FriendPtr& sentUser) {
    if (Take(_received, sentUser->profile->id))
        emit _friendEvent.onReceivedfriendsUpdated(*_received);
    Put(_sent, sentUser, EFriendType::RequestSent);
    emit _friendEvent.onSentfriendsUpdated(*_sent);
}

void FriendData::HandleNewFriendRequestReceived(const FriendPtr& receivedUser) {
    if (Take(_sent, receivedUser->profile->id))
        emit _friendEvent.onSentfriendsUpdated(*_sent);
    Put(_received, receivedUser, EFriendType::RequestReceived);
    emit _friendEvent.onReceivedfriendsUpdated(*_received);
    emit _friendEvent.OnFriendRequestReceived(receivedUser);
}

void FriendData::HandleFriendRequestAccepted(const FriendPtr& acceptedUser) {
    // A copy of the id, which stays valid whatever happens to the entry's profile below.
    const QString id = acceptedUser->profile->id;
    acceptedUser->FriendType = EFriendType::Normal;
    DropRequests(id);
    // A player who is already a friend stays where they are, so a repeated acceptance neither
    // duplicates them nor turns a favourite back into a normal friend.
    if (!GetUserWithId(_normal, id) && !GetUserWithId(_favourites, id))
        Put(_normal, acceptedUser, EFriendType::Normal);
    UpdateAllFriendList();
}

void FriendData::HandleUserBlocked(const FriendPtr& blockedUser) {
    // Has to come before Put: it may take out this very entry and mark it NotFriend, and Put then
    // sets Blocked.
    HandleFriendRemoved(blockedUser->profile->id);
    Put(_blocked, blockedUser, EFriendType::Blocked);
    emit _friendEvent.onBlockedfriendsUpdated(*_blocked);
}

// Announces the sent list whenever it is known, even if the player wasn't in it, so null doesn't
// mean that nothing was announced.
FriendPtr FriendData::HandleFriendRequestCancelled(const QString& id) {
    const FriendPtr entry = Take(_sent, id);
    if (_sent)
        emit _friendEvent.onSentfriendsUpdated(*_sent);
    return entry;
}

FriendPtr FriendData::HandleUserRejected(const QString& id) {
    const FriendPtr entry = Take(_received, id);
    if (_received)
        emit _friendEvent.onReceivedfriendsUpdated(*_received);
    return entry;
}

FriendPtr FriendData::HandleUserUnblocked(const QString& id) {
    const FriendPtr entry = Take(_blocked, id);
    if (_blocked)
        emit _friendEvent.onBlockedfriendsUpdated(*_blocked);
    return entry;
}

FriendPtr FriendData::HandleFriendRemoved(const QString& id) {
    // Both friend lists are known from now on, so that the merge shows the change.
    if (!_favourites)
        _favourites.emplace();
    if (!_normal)
        _normal.emplace();
    const FriendPtr favourite = Take(_favourites, id);
    const FriendPtr normal = Take(_normal, id);
    DropRequests(id);
    UpdateAllFriendList();
    // Requests are dropped as well but not returned, so a player who only had a request gives
    // null.
    return favourite ? favourite : normal;
}

FriendPtr FriendData::HandleUserMarkedFavourite(const QString& id) {
    return MoveFriend(id, _normal, _favourites, EFriendType::Favorite);
}

FriendPtr FriendData::HandleUserMarkedUnFavourite(const QString& id) {
    return MoveFriend(id, _favourites, _normal, EFriendType::Normal);
}

// A player missing from the first list gives null and the second is left alone. Marking an
// existing favourite again thus changes nothing, though the friend lists are still announced.
FriendPtr FriendData::MoveFriend(const QString& id, OptionalFriends& from, OptionalFriends& to, EFriendType relation) {
    const FriendPtr entry = Take(from, id);
    if (entry)
        Put(to, entry, relation);
    UpdateAllFriendList();
    return entry;
}

void FriendData::HandleSingleOnlineStatusChanged(const SE_PresenceUpdatedDto& newPresence) {
    UpdatePresenceOfUserWithId(newPresence.profile.id, newPresence.presence);
    UpdateAllFriendList();
}

// Merges once after the loop, so a report on 50 players costs one sort and one round of events.
void FriendData::HandleMultiplePresenceChanged(const std::vector<SE_PresenceListDto>& users) {
    for (const SE_PresenceListDto& user : users)
        UpdatePresenceOfUserWithId(user.user_id, GetHighestNo(user.status));
    UpdateAllFriendList();
}

// Presence carries numeric ids and profiles carry text, so 42 is looked up as "42". Only friends
// are updated, not requests or blocked players; the merge shares their entries but needs sorting
// again, which is left to the caller.
void FriendData::UpdatePresenceOfUserWithId(int id, EPresenceStatus status) {
    for (const OptionalFriends* list : {&_normal, &_favourites}) {
        if (const FriendPtr entry = GetUserWithId(*list, QString::number(id)))
            entry->UpdatePresence(status);
    }
}

// Swaps the profile inside the existing entries, so the merge shows it too. Nothing is sorted or
// announced here.
void FriendData::HandleNewProfileFetched(const ProfilePtr& profile) {
    Log::Info("new profile fetched");
    for (const OptionalFriends* list : {&_favourites, &_normal, &_sent, &_received, &_blocked}) {
        if (const FriendPtr entry = GetUserWithId(*list, profile->id))
            entry->profile = profile;
    }
}

} // namespace KelvoPlugins::FriendsSystem::Controllers
