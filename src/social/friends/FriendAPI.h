/*
 * Declares a stateless client, all static, for reading friend lists and changing friendships on
 * the server. The fetches report through callbacks and also return a future that ends after them,
 * so a caller can use either; the actions have callbacks alone. The named fetches and actions are
 * thin wrappers that pass a fixed route word to a few general methods.
 */
#pragma once

#include "engine/time/Future.h"
#include "services/rest/RequestCallbacks.h"
#include "social/friends/FriendEvent.h"

namespace KelvoPlugins {
using FriendListCallback = Callback<FriendList>;
using FutureFriends = Future<OptionalFriends>;
} // namespace KelvoPlugins

namespace KelvoPlugins::FriendsSystem::Controllers {

/// The client of the server's friend routes. A failed fetch ends with no list.
class FriendAPI {
public:
    /// The words of the request routes.
    struct FriendRequestType {
        // Sent, Received and Blocked choose a list in GetPendingRequestsList; the other words end
        // the path of an action on one player.
        static inline const QString Sent = "sent", Received = "received", Blocked = "blocked", Cancel = "cancel",
                                    Unblock = "unblock", Block = "block", Reject = "reject", Accept = "accept",
                                    Fav = "fav", Unfav = "unfav";
    };
    /// The words of the list routes.
    struct FriendType {
        // Appended as they are to the friends route, so their spelling is part of the URL.
        static inline const QString ALL = "all", NORMAL = "normal", FAVORITE = "favorite", PENDING = "pending";
    };

    // Needs a login: without an access token nothing is sent, onError is called at once and the
    // future comes back already resolved with no list.
    static FutureFriends GetFriendList_Async(const QString& friendType, FriendListCallback onFetched,
                                             ErrorCallback onError);
    /// The same fetch over the general client: any 2xx status is a success, there is no time limit, and a failure
    /// ends with an empty list.
    static FutureFriends GetFriendListAsync(const QString& friendType, FriendListCallback onFetched,
                                            ErrorCallback onError);
    static FutureFriends GetNormalFriends_Async(FriendListCallback onFetched, ErrorCallback onError);
    static FutureFriends GetFavouriteFriends_Async(FriendListCallback onFetched, ErrorCallback onError);
    /// Fetches the normal friends and then the favourites, and reports both at the end, the favourites first.
    static void GetAllFriends_Async(Callback<OptionalFriends> onFavouritesFetched,
                                    Callback<OptionalFriends> onNormalFetched, ErrorCallback onError);

    // Despite the parameter's name, this takes a word of FriendRequestType, such as "sent", and
    // not one of FriendType.
    static FutureFriends GetPendingRequestsList(const QString& friendType, FriendListCallback onFetched,
                                                ErrorCallback onError);
    static FutureFriends GetSentFriendRequests(FriendListCallback onFetched, ErrorCallback onError);
    static FutureFriends GetReceivedFriendRequests(FriendListCallback onFetched, ErrorCallback onError);
    static FutureFriends GetBLockedFriendList(FriendListCallback onFetched, ErrorCallback onError);
    // Yields bare numeric ids, whereas the actions below take the id as text.
    static Future<std::optional<std::vector<int>>> GetALLFriendIds(Callback<std::vector<int>> onFetched,
                                                                   ErrorCallback onError);

    // This action and the eight after it share one signature, which lets FriendController pass
    // them around as interchangeable requests. A response leads to one of the two callbacks; an
    // error code of -1 means that no response came, so the server may still have carried the
    // action out.
    static void SendFriendRequest(const QString& id, Callback<> onSuccess, ErrorCallback onError);
    static void AcceptFriendRequest(const QString& id, Callback<> onSuccess, ErrorCallback onError);
    static void RejectFriendRequest(const QString& id, Callback<> onSuccess, ErrorCallback onError);
    static void CancelFriendRequest(const QString& id, Callback<> onSuccess, ErrorCallback onError);
    static void BlockFriend(const QString& id, Callback<> onSuccess, ErrorCallback onError);
    static void UnblockUser(const QString& id, Callback<> onSuccess, ErrorCallback onError);
    static void MarkFriendAsFavourite(const QString& id, Callback<> onSuccess, ErrorCallback onError);
    static void MarkFriendAsUnfavourite(const QString& id, Callback<> onSuccess, ErrorCallback onError);
    static void RemoveFriend(const QString& id, Callback<> onSuccess, ErrorCallback onError);

    // The request type becomes the last path segment without encoding, so pass a FriendRequestType
    // word.
    static void HandleDifferentFriendRequests_API(const QString& id, const QString& requestType, Callback<> onSuccess,
                                                  ErrorCallback onError);
    // Takes Fav or Unfav. The error's text is the response body here, while the other actions give
    // the status reason.
    static void MarkUnmarkFav(const QString& id, const QString& requestType, Callback<> onSuccess,
                              ErrorCallback onError);

    static void MarkFriend_FAV_UNFAV_Async(const QString& id, const QString& requestType, Callback<> onSuccess,
                                           ErrorCallback onError) {
        MarkUnmarkFav(id, requestType, onSuccess, onError);
    }

    // Empty when there is no access token, which the friend list fetches treat as not logged in.
    static QString GetAccessToken();
    /// Status 200 or 304.
    static bool ResponseIsValid(const HttpResponse& response);
};

} // namespace KelvoPlugins::FriendsSystem::Controllers
