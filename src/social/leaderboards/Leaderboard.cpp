#include "social/leaderboards/Leaderboard.h"

#include "engine/core/Log.h"
#include "services/Service.h"
#include "services/profile/Profile.h"
#include "social/leaderboards/LeaderBoardAPI.h"

#include <algorithm>

namespace KelvoPlugins {

using namespace LeaderboardSystem;

Leaderboard* Leaderboard::Events() {
    return &Service<Leaderboard>();
}

void Leaderboard::Init() {
    Events()->_isInitialized = true;
}

bool Leaderboard::RequireInitialized() {
    if (!IsInitialized())
        Log::Error("Leaderboard not initialized");
    return IsInitialized();
}

LeaderboardPtr Leaderboard::Kept(const QString& gameMode, ELeaderboardType type) {
    const auto& boards = Events()->_leaderBoardData;
    const auto found = boards.find({gameMode, type});
    return found == boards.end() ? nullptr : found->second;
}

void Leaderboard::GetLeaderboardDataOfType(const QString& gameMode, ELeaderboardType type,
                                           Callback<LeaderboardPtr> onFetched, ErrorCallback onError,
                                           bool forcedFetch) {
    if (!RequireInitialized())
        return;
    if (const LeaderboardPtr kept = Kept(gameMode, type); kept && !forcedFetch) {
        onFetched(kept);
        return;
    }
    const auto keep = [=](const LeaderboardPtr& board) {
        // Stable, so that ties keep the order by which the server counted the own rank.
        std::ranges::stable_sort(board->profiles, std::greater(), &LeaderboardPlayerData::leaderboard_value);
        Events()->_leaderBoardData[{gameMode, type}] = board;
        onFetched(board);
        emit Events()->OnLeaderboardUpdated(gameMode, type, board);
    };
    LeaderBoardAPI::GetLeaderboardData(type, {Events(), keep}, onError);
}

int Leaderboard::GetMyRank(const QString& gameMode, ELeaderboardType type) {
    const LeaderboardPtr board = RequireInitialized() ? Kept(gameMode, type) : nullptr;
    return board ? board->rank : 0;
}

LeaderboardRowPtr Leaderboard::GetMyLeaderboardData(const QString& gameMode, ELeaderboardType type) {
    const LeaderboardPtr board = Kept(gameMode, type);
    const ProfilePtr me = Profile::GetMyProfileData();
    if (!board || !me)
        return nullptr;
    if (const auto listed = std::ranges::find(board->profiles, me->id, &LeaderboardPlayerData::id);
        listed != board->profiles.end())
        return *listed;
    const auto unlisted = std::make_shared<LeaderboardPlayerData>();
    static_cast<ProfileFullData&>(*unlisted) = *me;
    return unlisted;
}

} // namespace KelvoPlugins
