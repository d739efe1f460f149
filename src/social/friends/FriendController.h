#pragma once

#include "services/login/LoginRecords.h"
#include "social/friends/FriendData.h"

namespace KelvoPlugins::FriendsSystem::Controllers {

/// Keeps the friend lists in step with the server: fetches them, and applies actions and pushes to them.
class FriendController : public QObject {
    Q_OBJECT
public:
    using EntryCallback = Callback<FriendPtr>;

    /// Announces through `friendEvent`, and is owned by it.
    explicit FriendController(FriendEvent& friendEvent);

    void Init(Callback<> onFriendInitialized);

    void SendFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError);
    void AcceptFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError);
    void BlockUser(const QString& id, EntryCallback onSuccess, ErrorCallback onError);
    void UnblockUser(const QString& id, EntryCallback onSuccess, ErrorCallback onError);
    void CancelFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError);
    void RejectFriendRequest(const QString& id, EntryCallback onSuccess, ErrorCallback onError);
    void RemoveFriend(const QString& id, EntryCallback onSuccess, ErrorCallback onError);
    void MarkFavourite(const QString& id, EntryCallback onSuccess, ErrorCallback onError);
    void MarkUnFavourite(const QString& id, EntryCallback onSuccess, ErrorCallback onError);

    static FriendPtr ConvertToFriendProfile(const ProfilePtr& profile);
    /// Asks the presence server about every friend, once the lists are known.
    void UpdateAllFriendsPresence();

    FriendEvent& F_event;
    FriendData F_data;

signals:
    void OnFriendDataReady();

private:
    using Request = void (*)(const QString&, Callback<>, ErrorCallback);
    using FailureEvent = void (FriendEvent::*)();
    /// Whether the relation that the lists show means that the action was carried out.
    using Done = bool (*)(EFriendType relation);

    /// An action after which the player has a new entry, made from a freshly fetched profile.
    void ActAndAdd(Request request, const QString& id, std::function<void(const FriendPtr&)> add, Done done,
                   EntryCallback onSuccess, ErrorCallback onError);
    /// An action that moves or removes the entry that the player has.
    void ActAndMove(Request request, const QString& id, FriendPtr (FriendData::*move)(const QString&), Done done,
                    const QString& noEntryText, EntryCallback onSuccess, ErrorCallback onError);
    /// The failure of an action's request. A refusal is final; without an answer the action waits for the lists read
    /// again to show whether it was carried out, and then ends as a success with `onDone`, or as this failure.
    ErrorCallback Unsettled(const QString& id, Done done, std::function<void()> onDone, ErrorCallback onError);
    /// Unfavouriting tells its listeners before its caller; every other action tells its caller first.
    enum class EventFirst { No, Yes };
    ErrorCallback Announcing(FailureEvent event, ErrorCallback onError, EventFirst eventFirst = EventFirst::No);
    /// Reads every list again after an action that got no answer, or that the server refused as already done: at
    /// once, and a few times more in case the server was still carrying the request out.
    void ReadListsAgain();
    /// Ends the actions that a reading of the lists, numbered `reading`, has shown carried out, and, when it is the
    /// last of its series, those that it shows not carried out.
    void SettleActions(int reading);
    /// The player's entry in the lists, if any.
    FriendPtr EntryOf(const QString& id) const;
    void FetchEntry(const QString& id, std::function<void(const FriendPtr&)> onEntry, ErrorCallback onError = {});
    void AddFriend(const FriendPtr& entry);

    void RegisterEvents();
    void OnAuthenticated(AccountType type);
    void OnLogOut(LogoutType type);

    // What the presence server pushes.
    void OnConnectedToToFriendSocket();
    void OnPlayerUnFriended(const SE_ProfileDto& player);
    void OnFriendRequestReceived(const SE_ProfileDto& sender);
    void OnUserAcceptedFriendRequest(const SE_ProfileDto& player);
    void OnUserBlockedUs(const SE_ProfileDto& player);
    void OnUserUnblockedUs(const SE_ProfileDto& player);
    void OnUserCancelledRequest(const SE_ProfileDto& player);
    void OnFriendRequestRejected(const SE_ProfileDto& player);
    void OnFriendsPresenceUpdated(const std::vector<SE_PresenceListDto>& players);
    void OnFriendPresenceUpdated(const SE_PresenceUpdatedDto& update);
    /// The other player has ended the relation: the lists drop them before `event` tells of it.
    void EndRelation(const SE_ProfileDto& player, void (FriendEvent::*event)(const QString&));

    /// An action that got no answer, waiting for the lists to show what the server did.
    struct UnsettledAction {
        QString id;
        Done done;
        std::function<void()> onDone;
        std::function<void()> onNotDone;
        /// Readings numbered above this one started after the action got no answer.
        int readsAfter;
        /// The last reading of the series that waits for the request to land, once it has started.
        std::optional<int> lastRead;
    };

    bool _friendsReady = false;
    /// Ends the re-reads still to come when a newer failure starts them over.
    std::unique_ptr<QObject> _rereads;
    std::vector<UnsettledAction> _unsettled;
    /// The readings of the lists again are numbered as they start.
    int _readings = 0;
};

} // namespace KelvoPlugins::FriendsSystem::Controllers
