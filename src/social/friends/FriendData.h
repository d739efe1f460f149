#pragma once

#include "social/friends/FriendAPI.h"
#include "social/presence/PresenceRecords.h"

namespace KelvoPlugins::FriendsSystem::Controllers {

/// The friend lists as the device knows them. Each is absent until it is first fetched or added to.
class FriendData : public QObject {
    Q_OBJECT
public:
    explicit FriendData(FriendEvent& friendEvent);

    /// Favourites and normal friends, those most ready to play first.
    const OptionalFriends& AllFriends() const { return _all; }
    const OptionalFriends& FavouriteFriends() const { return _favourites; }
    const OptionalFriends& NormalFriends() const { return _normal; }
    const OptionalFriends& BlockedPlayers() const { return _blocked; }
    const OptionalFriends& SentRequestPlayers() const { return _sent; }
    const OptionalFriends& ReceivedRequestPlayers() const { return _received; }
    EFriendType GetFriendTypeFromID(const QString& id) const;

    /// False for a list that is not known.
    static bool IsIdPresent(const OptionalFriends& list, const QString& id);
    /// The first entry of the player, or null.
    static FriendPtr GetUserWithId(const OptionalFriends& list, const QString& id);
    static void RemoveAllIfPresent(const QString& id, OptionalFriends& list);
    /// A player who is connected from several devices has a status for each; -1 when there is none.
    static EPresenceStatus GetHighestNo(const std::vector<int>& values);

    /// The receiver for whatever is under way for the present player: it ends with ClearAllList.
    const QObject* Account() const { return _account.get(); }

    /// Some list failed to arrive at the last fetch of them all.
    bool FetchFailed() const { return _fetchFailed; }
    /// One list after the other; calls back whatever failed.
    void FetchAllFriendLists(Callback<> onFriendsDataReady);
    FutureFriends GetNormalFriends_Async(FriendListCallback onFetched, ErrorCallback onError);
    FutureFriends GetFavouriteFriends_Async(FriendListCallback onFetched, ErrorCallback onError);
    FutureFriends GetAllFriends_Async(FriendListCallback onFetched, ErrorCallback onError);
    FutureFriends GetSentFriendRequests_Async(FriendListCallback onFetched, ErrorCallback onError);
    FutureFriends GetReceivedRequests_Async(FriendListCallback onFetched, ErrorCallback onError);
    FutureFriends GetBlockedList_Async(FriendListCallback onFetched, ErrorCallback onError);

    void UpdateFavoriteFriends(const FriendList& list);
    void UpdateNormalFriends(const FriendList& list);
    void UpdateBlockedList(const FriendList& list);
    void UpdateRequestSentList(const FriendList& list);
    void UpdateRequestReceivedList(const FriendList& list);
    /// Forgets the player's lists, and the replies that are still on their way.
    void ClearAllList();

    void HandleNewFriendRequestSent(const FriendPtr& sentUser);
    void HandleNewFriendRequestReceived(const FriendPtr& receivedUser);
    void HandleFriendRequestAccepted(const FriendPtr& acceptedUser);
    void HandleUserBlocked(const FriendPtr& blockedUser);
    // Each answers with the entry that it moved, or null when there was none.
    FriendPtr HandleFriendRequestCancelled(const QString& id);
    FriendPtr HandleUserRejected(const QString& id);
    FriendPtr HandleFriendRemoved(const QString& id);
    FriendPtr HandleUserMarkedFavourite(const QString& id);
    FriendPtr HandleUserMarkedUnFavourite(const QString& id);
    FriendPtr HandleUserUnblocked(const QString& id);

    void HandleSingleOnlineStatusChanged(const SE_PresenceUpdatedDto& newPresence);
    void HandleMultiplePresenceChanged(const std::vector<SE_PresenceListDto>& users);

private:
    using Update = void (FriendData::*)(const FriendList&);

    Routine FetchEveryList(Callback<> onDone);
    FutureFriends Refresh(const FutureFriends& fetch, Update update, const OptionalFriends& list,
                          FriendListCallback onFetched);
    Callback<OptionalFriends> Applying(Update update);
    void UpdateAllFriendList();
    void DropRequests(const QString& id);
    FriendPtr MoveFriend(const QString& id, OptionalFriends& from, OptionalFriends& to, EFriendType relation);
    void UpdatePresenceOfUserWithId(int id, EPresenceStatus status);
    void HandleNewProfileFetched(const ProfilePtr& profile);

    FriendEvent& _friendEvent;
    std::unique_ptr<QObject> _account = std::make_unique<QObject>();
    bool _fetchFailed = false;
    OptionalFriends _all;
    OptionalFriends _favourites;
    OptionalFriends _normal;
    OptionalFriends _blocked;
    OptionalFriends _sent;
    OptionalFriends _received;
};

} // namespace KelvoPlugins::FriendsSystem::Controllers
