#pragma once

#include "services/rest/RequestCallbacks.h"
#include "social/leaderboards/LeaderboardData.h"

namespace KelvoPlugins::LeaderboardSystem {

/// The client of the server's leaderboard route.
class LeaderBoardAPI {
public:
    static void GetLeaderboardData(ELeaderboardType stat, Callback<LeaderboardPtr> onSuccess, ErrorCallback onFailure);
};

} // namespace KelvoPlugins::LeaderboardSystem
