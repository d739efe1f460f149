#pragma once

#include "social/friends/FriendAPI.h"

namespace KelvoPlugins {

namespace FriendsSystem::Controllers {
class FriendController;
}

using FriendCallback = Callback<FriendPtr>;

/// The door to friends: actions, the cached lists, and the signals of FriendEvent.
class Friends : public FriendsSystem::Controllers::FriendEvent {
    Q_OBJECT
public:
    /// The shape of the nine actions.
    using Action = void (*)(const QString& id, FriendCallback onSuccess, ErrorCallback onError);

    static Friends* Events();
    /// Fetches all lists, at every call.
    static void Init(Callback<> onFriendsReady = {});

    // Without a network these five call neither callback.
    static void SendFriendRequest(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});
    static void AcceptFriendRequest(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});
    static void BlockUser(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});
    static void UnblockUser(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});
    static void CancelFriendRequest(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});
    // These four report a missing network.
    static void RejectFriendRequest(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});
    static void RemoveFriend(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});
    static void MarkFavourite(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});
    static void MarkUnFavourite(const QString& id, FriendCallback onSuccess = {}, ErrorCallback onError = {});

    /// Starts a fetch when the list is not known yet.
    static OptionalFriends GetAllFriends();
    static OptionalFriends GetNormalFriends();
    static OptionalFriends GetFavouriteFriends();
    static OptionalFriends GetSentRequests();
    static OptionalFriends GetReceivedRequests();
    static OptionalFriends GetBlockedUsers();
    static EFriendType GetFriendTypeFromID(const QString& id);
    /// The server refused an action because the relation already is, or no longer can be, what was asked. The lists
    /// are then read again.
    static bool IsSettledRefusal(const RequestError& error) {
        return error.GetErrorCode() == 409 || error.GetErrorCode() == 422;
    }
    /// The last fetch of all lists failed for some of them.
    static bool FetchFailed();

    // Each refreshes a list and ends with it: the old one after a failure.
    static FutureFriends GetNormalFriends_Async(FriendListCallback onFetched = {}, ErrorCallback onError = {});
    static FutureFriends GetFavouriteFriends_Async(FriendListCallback onFetched = {}, ErrorCallback onError = {});
    static FutureFriends GetAllFriends_Async(FriendListCallback onFetched = {}, ErrorCallback onError = {});
    static FutureFriends GetSentFriendRequests_Async(FriendListCallback onFetched = {}, ErrorCallback onError = {});
    static FutureFriends GetReceivedRequests_Async(FriendListCallback onFetched = {}, ErrorCallback onError = {});
    static FutureFriends GetBlockedList_Async(FriendListCallback onFetched = {}, ErrorCallback onError = {});

private:
    /// Null before the first Init.
    static FriendsSystem::Controllers::FriendController* Controller() { return Events()->_friendController; }
    static bool IsReady(const ErrorCallback& onError);
    static bool CanAct(const ErrorCallback& onError, const ErrorCallback& onOffline = {});

    FriendsSystem::Controllers::FriendController* _friendController = nullptr;
};

} // namespace KelvoPlugins
