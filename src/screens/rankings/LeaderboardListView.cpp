/*
 * Fills a ranking row, or the docked own row, with a player, a place and a medal. SetData passes
 * the player to the player view and leaves a medal behind, which a list row's SetRank then shows
 * with the number. That medal comes from cellIndex, so the index must be set before SetData; the
 * dock's SetRank takes the medal from the rank instead.
 */
#include "screens/rankings/LeaderboardListView.h"

#include "engine/core/Log.h"
#include "services/profile/LevelStats.h"

using namespace KelvoPlugins;

void LeaderboardListView::SetData(const QVariant& data, int rank) {
    const auto row = data.value<LeaderboardRowPtr>();
    // A variant of another type yields null, and the row keeps what it showed.
    if (!row)
        return;
    AssignLeaderboardData(row, rank);
    SetRank(rank);
}

void LeaderboardListView::AssignLeaderboardData(const LeaderboardRowPtr& playerData, int /*recursionCount*/) {
    // A picture that arrives after the row was recycled is dropped by the player view.
    Log::Info("data is " + playerData->id);
    _medal = GetMedal(cellIndex);
    ShowPlayer(playerData);
    emit rankChanged();
}

void LeaderboardListView::SetRank(int rank) {
    ShowRank(QString::number(rank), _medal);
}

void LeaderboardListView::ShowRank(const QString& rank, const QString& medal) {
    _playerRank = rank;
    _medal = medal;
    emit rankChanged();
}

QString LeaderboardListView::GetMedal(int cell) {
    // Cell 0 is rank 1 and gets gold; the unset index -1 becomes rank 0 and gets the default.
    return GetMyMedal(cell + 1);
}

QString LeaderboardListView::GetMyMedal(int rank) {
    switch (rank) {
    case 1:
        return FirstMedal;
    case 2:
        return SecondMedal;
    case 3:
        return ThirdMedal;
    default:
        return defaultMedal;
    }
}

int LeaderboardListView::PlayerLevel() const {
    const Career career = ClassicStats();
    return LevelStats::GetLevelStats(&career).currentLevel;
}

namespace KelvoPluginImplementation::LeaderboardUI {

void LeaderboardDockView::SetData(const LeaderboardRowPtr& leaderboardData) {
    if (leaderboardData)
        AssignLeaderboardData(leaderboardData, 0);
}

void LeaderboardDockView::SetRank(int rank) {
    if (rank == 0)
        ShowRank("--", defaultMedal);
    else
        ShowRank(QString::number(rank), GetMyMedal(rank));
}

void LeaderboardDockView::OnEnable() {
    if (IsMine())
        ShowPlayer(Player());
}

} // namespace KelvoPluginImplementation::LeaderboardUI
