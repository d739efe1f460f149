#pragma once

#include "social/leaderboards/LeaderboardController.h"

#include <QPointer>

namespace KelvoPlugins {

/// The door to leaderboards. The game mode only names the place where one is kept.
class Leaderboard : public QObject {
    Q_OBJECT
public:
    static Leaderboard* Events();
    /// Makes the one controller; later calls keep it and what it holds.
    static void Init();
    static bool IsInitialized() { return Events()->_leaderboardController != nullptr; }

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
    static LeaderboardSystem::LeaderboardController* RequireInitialized();

    QPointer<LeaderboardSystem::LeaderboardController> _leaderboardController;
};

} // namespace KelvoPlugins
