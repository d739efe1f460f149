#include "screens/rankings/LeaderboardLister.h"

#include "services/profile/Profile.h"
#include "social/leaderboards/Leaderboard.h"

using namespace KelvoPlugins;

namespace {

constexpr auto shownMode = "Classic";
constexpr auto shownType = ELeaderboardType::xp;

/// Rows and cards read the experience from the statistics, so they must agree with the value that was ranked.
void WriteRankedXp(const LeaderboardRowPtr& row) {
    if (Career* career = Profile::GetStatsForGamemode(shownMode, row))
        career->xp = row->leaderboard_value;
    else
        row->stats.push_back({.xp = row->leaderboard_value, .mode = shownMode});
}

} // namespace

void LeaderboardLister::OnStart() {
    connect(Leaderboard::Events(), &Leaderboard::OnLeaderboardUpdated, this,
            &LeaderboardLister::HandleLeaderboardUpdated);
}

void LeaderboardLister::FetchLeaderboard() {
    ++_requests;
    emit progressChanged();
    if (!Leaderboard::IsInitialized()) {
        FinishRequest(true);
        return;
    }
    Leaderboard::GetLeaderboardDataOfType(shownMode, shownType, {this, [this] { FinishRequest(false); }},
                                          {this, [this] { FinishRequest(true); }}, true);
}

void LeaderboardLister::FinishRequest(bool failed) {
    --_requests;
    _failed = failed;
    emit progressChanged();
}

void LeaderboardLister::HandleLeaderboardUpdated(const QString& gameMode, ELeaderboardType type,
                                                 const LeaderboardPtr& data) {
    if (gameMode != shownMode || type != shownType)
        return;
    const ProfilePtr own = Leaderboard::GetMyLeaderboardData(shownMode, shownType);
    _ownEntry = QVariant::fromValue(own);
    _ownRank = own ? 0 : -1;
    ProfileList players;
    for (const LeaderboardRowPtr& row : data->profiles) {
        WriteRankedXp(row);
        players.push_back(row);
        if (row == own)
            _ownRank = int(players.size());
    }
    _rows.Show(players);
    emit listed();
}
