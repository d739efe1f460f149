/*
 * Keeps one board per game mode and statistic in memory and goes to the server only when none is
 * kept or a fetch is forced. An answer passes through `keep`, which tidies and sorts the rows,
 * stores the board, calls back and then announces it. Rank and own row are read from the kept
 * board alone and never start a fetch.
 */
#include "social/leaderboards/LeaderboardController.h"

#include "services/profile/Profile.h"
#include "social/leaderboards/LeaderBoardAPI.h"

#include <algorithm>

namespace KelvoPlugins::LeaderboardSystem {

// Looks up with `find` at both levels, so asking for an unknown mode or statistic adds no empty
// entry to the maps.
LeaderboardPtr LeaderboardController::Kept(const QString& gameMode, ELeaderboardType leaderboardType) const {
    const auto mode = _leaderBoardData.find(gameMode);
    if (mode == _leaderBoardData.end())
        return nullptr;
    const auto found = mode->second.find(leaderboardType);
    return found == mode->second.end() ? nullptr : found->second;
}

void LeaderboardController::GetLeaderboardDataOfType(const QString& gameMode, ELeaderboardType leaderboardType,
                                                     LeaderboardCallback onLeaderboardFetched, ErrorCallback onError,
                                                     bool forcedFetch) {
    if (const LeaderboardPtr kept = Kept(gameMode, leaderboardType); kept && !forcedFetch) {
        onLeaderboardFetched(kept);
        return;
    }
    // A forced fetch leaves the kept board readable until the new one arrives, and a failure does
    // not touch it.
    ProvideLeaderboardDataFromServer(gameMode, leaderboardType, onLeaderboardFetched, onError);
}

void LeaderboardController::ProvideLeaderboardDataFromServer(const QString& gameMode, ELeaderboardType leaderboardType,
                                                             LeaderboardCallback onLeaderboardDataFetched,
                                                             ErrorCallback onError) {
    const auto keep = [=, this](const LeaderboardPtr& board) {
        auto& modeBoards = _leaderBoardData[gameMode];
        // Null rows must go before the sort, because LeaderboardComparer dereferences both of its
        // arguments. The search for the own row relies on this as well.
        std::erase(board->profiles, nullptr);
        // Stable, so that ties keep the order by which the server counted the own rank.
        std::ranges::stable_sort(board->profiles, LeaderboardComparer{});
        // Stored before anyone is told, so a callback or listener that calls GetMyRank already
        // gets the new board's rank.
        modeBoards[leaderboardType] = board;
        onLeaderboardDataFetched(board);
        emit OnLeaderboardUpdated(gameMode, leaderboardType, board);
    };
    GetLeaderboardDataOfType_Forced(gameMode, leaderboardType, {this, keep}, onError);
}

void LeaderboardController::GetLeaderboardDataOfType_Forced(const QString& gameMode, ELeaderboardType leaderboardType,
                                                            LeaderboardCallback onLeaderboardDataFetched,
                                                            ErrorCallback onError) {
    LeaderBoardAPI::GetLeaderboardData(gameMode, false, leaderboardType, onLeaderboardDataFetched, onError);
}

int LeaderboardController::GetMyRank(const QString& gameMode, ELeaderboardType leaderboardType) const {
    const LeaderboardPtr board = Kept(gameMode, leaderboardType);
    // This is the server's count, not a position in `profiles`, so it does not depend on the own
    // row being listed.
    return board ? board->rank : 0;
}

LeaderboardRowPtr LeaderboardController::GetMyLeaderboardData(const QString& gameMode,
                                                              ELeaderboardType leaderboardType) const {
    const LeaderboardPtr board = Kept(gameMode, leaderboardType);
    // The profile is asked for only when a board is kept; either one missing ends in null.
    const ProfilePtr me = board ? Profile::GetMyProfileData() : nullptr;
    if (!me)
        return nullptr;
    if (const auto listed = std::ranges::find(board->profiles, me->id, &LeaderboardPlayerData::id);
        listed != board->profiles.end())
        return *listed;
    // The new row is handed out but not added to the board, so each call for an unlisted player
    // makes another.
    return ToSecondClass<LeaderboardPlayerData>(*me);
}

} // namespace KelvoPlugins::LeaderboardSystem
