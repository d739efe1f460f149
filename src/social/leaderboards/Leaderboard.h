#pragma once

#include "services/rest/RequestCallbacks.h"
#include "social/leaderboards/LeaderboardData.h"

#include <QObject>

#include <map>

namespace KelvoPlugins {

/// Fetches leaderboards and keeps the latest of each. The game mode only names the place where one is kept.
class Leaderboard : public QObject {
    Q_OBJECT
public:
    static Leaderboard* Events();
    static void Init();
    static bool IsInitialized() { return Events()->_isInitialized; }

    /// Unless forced, a kept leaderboard is delivered inside the call. Its rows are sorted, the highest first.
    static void GetLeaderboardDataOfType(const QString& gameMode, ELeaderboardType type,
                                         Callback<LeaderboardPtr> onFetched, ErrorCallback onError = {},
                                         bool forcedFetch = false);
    /// 0 while the leaderboard has not been fetched.
    static int GetMyRank(const QString& gameMode, ELeaderboardType type);
    /// The own row, made from the own profile when it is not listed. Null without a leaderboard or a profile.
    static LeaderboardRowPtr GetMyLeaderboardData(const QString& gameMode, ELeaderboardType type);

signals:
    /// For every reply of the server, after the callback of whoever asked.
    void OnLeaderboardUpdated(const QString& gameMode, KelvoPlugins::LeaderboardSystem::ELeaderboardType type,
                              const KelvoPlugins::LeaderboardSystem::LeaderboardPtr& data);

private:
    static bool RequireInitialized();
    static LeaderboardPtr Kept(const QString& gameMode, ELeaderboardType type);

    bool _isInitialized = false;
    std::map<std::pair<QString, ELeaderboardType>, LeaderboardPtr> _leaderBoardData;
};

} // namespace KelvoPlugins
