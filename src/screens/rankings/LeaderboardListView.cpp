#include "screens/rankings/LeaderboardListView.h"

#include "services/profile/LevelStats.h"

using namespace KelvoPlugins;

void LeaderboardListView::SetData(const QVariant& entry) {
    if (const auto player = entry.value<ProfilePtr>())
        ShowPlayer(player);
}

int LeaderboardListView::PlayerLevel() const {
    const Career career = ClassicStats();
    return LevelStats::GetLevelStats(&career).currentLevel;
}
