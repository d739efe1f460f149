#pragma once

#include "services/records/PlayerRecords.h"

namespace KelvoPlugins::FriendsSystem::Models {

/// A friend whose report carried no status at all has the value -1.
enum class EPresenceStatus { offline, Online, Matching, Playing };

/// How another player is related to the own one.
enum class EFriendType { NotFriend, RequestSent, RequestReceived, Blocked, Normal, Favorite, None };

/// The relation between the viewer and the player whose profile this is part of.
struct FriendshipResponseDto {
    QString status;
    UserProfile::Models::PlayerData profile;
    JSON_RECORD(status, profile)
};

struct FriendRequestResponseDto {
    QString status;
    UserProfile::Models::ProfileWithStatsAchievement profile;
    JSON_RECORD(status, profile)
};

struct FriendRequestDto : UserProfile::Models::ProfileWithStatsAchievement {};
struct SearchProfileDto : UserProfile::Models::ProfileWithStatsAchievement {};

} // namespace KelvoPlugins::FriendsSystem::Models

namespace KelvoPlugins {
using FriendsSystem::Models::EFriendType;
using FriendsSystem::Models::EPresenceStatus;
} // namespace KelvoPlugins
