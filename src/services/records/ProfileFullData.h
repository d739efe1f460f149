/*
 * Joins the basic player record with statistics, rewards, inventory and login links, and names the
 * shared pointer by which profiles are passed around.
 */
#pragma once

#include "services/records/FriendRecords.h"
#include "services/records/RewardRecords.h"

namespace KelvoPlugins::UserProfile::Models {

/// Everything that the server tells about a player.
struct ProfileFullData : PlayerData {
    std::vector<Career> stats;
    std::vector<Achievement> achievements;
    KelvoPlugins::Models::RewardResponseDto rewards;
    FriendsSystem::Models::FriendshipResponseDto FriendshipResponse;
    // Copying a profile copies only these pointers, so both copies then share the entries.
    std::vector<KelvoPlugins::Models::InventoryEntryPtr> inventory_items;
    /// The equipped items.
    std::vector<KelvoPlugins::Models::InventoryEntryPtr> used_inventory;
    std::vector<LinkedAccount> linkedAccounts;
    // A new member has to be named here as well to take part in the JSON form.
    JSON_DERIVED_RECORD(PlayerData, stats, achievements, rewards, FriendshipResponse, inventory_items, used_inventory,
                        linkedAccounts)

    int GetLinkedAccountCount() const;
};

} // namespace KelvoPlugins::UserProfile::Models

namespace KelvoPlugins {
using UserProfile::Models::ProfileFullData;
using ProfilePtr = std::shared_ptr<ProfileFullData>;
using ProfileList = std::vector<ProfilePtr>;
} // namespace KelvoPlugins
