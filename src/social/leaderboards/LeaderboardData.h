#pragma once

#include "services/records/ProfileFullData.h"

namespace KelvoPlugins::LeaderboardSystem {

/// What players are ranked by. The names, spelling included, are the server's.
enum class ELeaderboardType {
    coins,
    gems,
    xp,
    games_won,
    games_played,
    coins_won,
    conis_max_won,
    private_games_played,
    private_games_won
};

/// One ranked player.
struct LeaderboardPlayerData : ProfileFullData {
    QString stat_name;
    int leaderboard_value = 0;
    JSON_DERIVED_RECORD(ProfileFullData, stat_name, leaderboard_value)
};

using LeaderboardRowPtr = std::shared_ptr<LeaderboardPlayerData>;

/// The best players by one statistic.
struct LeaderboardData {
    std::vector<LeaderboardRowPtr> profiles;
    /// Of the player who asked.
    int rank = 0;
    JSON_RECORD(profiles, rank)
};

using LeaderboardPtr = std::shared_ptr<LeaderboardData>;

} // namespace KelvoPlugins::LeaderboardSystem

namespace KelvoPlugins {
using LeaderboardSystem::ELeaderboardType;
using LeaderboardSystem::LeaderboardPtr;
using LeaderboardSystem::LeaderboardRowPtr;
} // namespace KelvoPlugins
