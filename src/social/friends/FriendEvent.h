#pragma once

#include "services/records/FriendDto.h"

#include <optional>

namespace KelvoPlugins {
using Models::FriendDto;
using Models::FriendPtr;
using FriendList = std::vector<FriendPtr>;
/// Nothing means "not known", which is not the same as "nobody".
using OptionalFriends = std::optional<FriendList>;
} // namespace KelvoPlugins

namespace KelvoPlugins::FriendsSystem::Controllers {

/// Everything that the friends system announces.
class FriendEvent : public QObject {
    Q_OBJECT
signals:
    void OnFriendRequestSendFailed();
    void OnFriendRemoveFailed();
    void OnFriendRejectFailed();
    void OnRequestCancelFailed();
    void OnUserBlockFailed();
    void OnFriendAcceptFailed();
    void OnUnblockFailed();
    void OnMarkFavouriteFailed();
    void OnUnMarkFavouriteFailed();
    /// An action on this player got no answer in time. The lists are read again, and the action succeeds or fails
    /// once they show whether the server carried it out.
    void OnActionUnanswered(const QString& id);
    /// One of the lists could not be fetched with the others; it stays as it was.
    void OnFriendsFetchFailed();
    /// Nothing reports this: a sent request shows in the sent list.
    void OnFriendRequestSent(const KelvoPlugins::Models::FriendPtr& receiver);

    /// These three come together: favourites, then normal friends, then all.
    void onAllFriendsUpdated(const KelvoPlugins::FriendList& friends);
    void onNormalFriendsUpdated(const KelvoPlugins::FriendList& friends);
    void onFavouriteFriendsUpdated(const KelvoPlugins::FriendList& friends);
    void onReceivedfriendsUpdated(const KelvoPlugins::FriendList& requests);
    void onSentfriendsUpdated(const KelvoPlugins::FriendList& requests);
    void onBlockedfriendsUpdated(const KelvoPlugins::FriendList& players);

    void OnFriendRequestReceived(const KelvoPlugins::Models::FriendPtr& sender);
    /// Comes before the lists change: the new friend's profile has yet to be fetched.
    void OnSomeoneAcceptedOurRequest(const QString& id);
    void OnSomeoneRejectedOurRequest(const QString& id);
    void OnSomeoneBlockedUs(const QString& id);
    void OnSomeoneUnfriendsUs(const QString& id);
    void OnSomeoneCancelledRequest(const QString& id);
};

} // namespace KelvoPlugins::FriendsSystem::Controllers
