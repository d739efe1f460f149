#pragma once

#include "services/records/ProfileFullData.h"

#include <QObject>

namespace KelvoPlugins::Models {

/// An entry of a friend list. Lists and views share one object per friend, and so see each change of presence.
class FriendDto : public QObject {
    Q_OBJECT
public:
    void UpdatePresence(KelvoPlugins::EPresenceStatus status);

    EPresenceStatus presenceStatus = EPresenceStatus::offline;
    /// Never null; its id is the key of the entry.
    ProfilePtr profile = std::make_shared<ProfileFullData>();
    QString roomId;
    EFriendType FriendType = EFriendType::NotFriend;
    JSON_RECORD(presenceStatus, profile, roomId, FriendType)

signals:
    /// Raised for every report, even one that changes nothing.
    void OnPresenceUpdated(KelvoPlugins::EPresenceStatus status);
};

using FriendPtr = std::shared_ptr<FriendDto>;

} // namespace KelvoPlugins::Models

namespace KelvoPlugins::FriendsSystem::Models {

/// Orders friends by how ready they are to play. An instance serves as the predicate of a sort.
struct FriendComparer {
    static int GetFriendPriorityOrder(const KelvoPlugins::Models::FriendDto& entry);
    /// Negative when x comes first.
    static int Compare(const KelvoPlugins::Models::FriendDto& x, const KelvoPlugins::Models::FriendDto& y);

    bool operator()(const KelvoPlugins::Models::FriendPtr& x, const KelvoPlugins::Models::FriendPtr& y) const {
        return Compare(*x, *y) < 0;
    }
};

} // namespace KelvoPlugins::FriendsSystem::Models
