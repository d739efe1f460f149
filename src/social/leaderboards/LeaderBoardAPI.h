#pragma once

#include "platform/net/Http.h"
#include "services/rest/RequestCallbacks.h"
#include "social/leaderboards/LeaderboardData.h"

namespace KelvoPlugins::LeaderboardSystem {

/// The client of the server's leaderboard route.
class LeaderBoardAPI {
public:
    /// The server ranks over every mode and all time: `mode` and `weekly` are not sent.
    static void GetLeaderboardData(const QString& mode, bool weekly, ELeaderboardType stat,
                                   Callback<LeaderboardPtr> onSuccess, ErrorCallback onFailure);
    static bool ResponseIsValid(const HttpResponse& response) {
        return response.Received() && (response.status == 200 || response.status == 304);
    }
};

} // namespace KelvoPlugins::LeaderboardSystem
