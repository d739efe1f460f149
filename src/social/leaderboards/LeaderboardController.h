#pragma once

#include "platform/json/Json.h"
#include "services/rest/RequestCallbacks.h"
#include "social/leaderboards/LeaderboardData.h"

#include <QObject>

#include <map>

namespace KelvoPlugins::LeaderboardSystem {

/// Orders rows by their value, the highest first.
struct LeaderboardComparer {
    /// Negative when `x` comes first. Only the sign counts: it never overflows, however far apart the values are.
    static int Compare(const LeaderboardPlayerData& x, const LeaderboardPlayerData& y) {
        return (y.leaderboard_value > x.leaderboard_value) - (y.leaderboard_value < x.leaderboard_value);
    }
    bool operator()(const LeaderboardRowPtr& x, const LeaderboardRowPtr& y) const { return Compare(*x, *y) < 0; }
};

/// Keeps the latest leaderboard of each game mode and statistic, and finds the own row in it.
class LeaderboardController : public QObject {
    Q_OBJECT
public:
    using LeaderboardCallback = Callback<LeaderboardPtr>;

    /// Unless forced, a kept leaderboard is delivered inside the call, and nothing is announced.
    void GetLeaderboardDataOfType(const QString& gameMode, ELeaderboardType leaderboardType,
                                  LeaderboardCallback onLeaderboardFetched, ErrorCallback onError, bool forcedFetch);
    /// Asks the server, and keeps and announces its answer.
    void ProvideLeaderboardDataFromServer(const QString& gameMode, ELeaderboardType leaderboardType,
                                          LeaderboardCallback onLeaderboardDataFetched, ErrorCallback onError);
    /// Asks the server and keeps nothing.
    void GetLeaderboardDataOfType_Forced(const QString& gameMode, ELeaderboardType leaderboardType,
                                         LeaderboardCallback onLeaderboardDataFetched, ErrorCallback onError);
    /// 0 while nothing is kept.
    int GetMyRank(const QString& gameMode, ELeaderboardType leaderboardType) const;
    /// The own row, made from the own profile when it is not listed. Null without a leaderboard or a profile.
    LeaderboardRowPtr GetMyLeaderboardData(const QString& gameMode, ELeaderboardType leaderboardType) const;
    LeaderboardPtr Kept(const QString& gameMode, ELeaderboardType leaderboardType) const;

    /// The members that both records have, copied through their JSON form.
    template <class Target, class Source>
    static std::shared_ptr<Target> ToSecondClass(const Source& source) {
        const auto target = Json::ReadShared<Target>(Json::Write(source));
        return target ? target : std::make_shared<Target>();
    }

signals:
    void OnLeaderboardUpdated(const QString& gameMode, KelvoPlugins::LeaderboardSystem::ELeaderboardType type,
                              const KelvoPlugins::LeaderboardSystem::LeaderboardPtr& data);

private:
    std::map<QString, std::map<ELeaderboardType, LeaderboardPtr>> _leaderBoardData;
};

} // namespace KelvoPlugins::LeaderboardSystem
