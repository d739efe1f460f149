/*
 * Asks the server for one leaderboard and answers through one of two callbacks. Without a login
 * the failure comes inside the call and nothing is sent. Otherwise the reply decides: a board that
 * can be read goes to `onSuccess`, while a refused, lost or unreadable reply goes to `onFailure`.
 */
#include "social/leaderboards/LeaderBoardAPI.h"

#include "services/config/Links.h"
#include "services/login/Login.h"
#include "services/rest/Rest.h"

#include <array>

namespace KelvoPlugins::LeaderboardSystem {

namespace {

// Indexed by the value of ELeaderboardType, so both lists must keep the same order: games_won is 3
// and picks the fourth name. With an enumerator added there but not here, `at` throws.
constexpr std::array statNames{"coins",
                               "gems",
                               "xp",
                               "games_won",
                               "games_played",
                               "coins_won",
                               "conis_max_won",
                               "private_games_played",
                               "private_games_won"};

} // namespace

void LeaderBoardAPI::GetLeaderboardData(const QString& /*mode*/, bool /*weekly*/, ELeaderboardType stat,
                                        Callback<LeaderboardPtr> onSuccess, ErrorCallback onFailure) {
    if (!Login::IsAuthenticated()) {
        onFailure(DeviceError("user not authenticated yet"));
        return;
    }
    const HttpFields form{{"stat", statNames.at(size_t(stat))}, {"mode", "all"}};
    // The callbacks are captured by copy, since the reply can come after this call has returned.
    // When no reply was received there is no status to pass on, and the error carries -1.
    Rest::Send(Rest::Request(HttpMethod::Post, Links::suffix_leaderboard, form), [=](const HttpResponse& response) {
        if (!response.IsSuccess())
            onFailure(RequestError(response.reason, response.Received() ? response.status : -1));
        else if (const LeaderboardPtr board = Json::ReadShared<LeaderboardData>(response.body))
            onSuccess(board);
        else
            onFailure(Rest::ParseError());
    });
}

} // namespace KelvoPlugins::LeaderboardSystem
