#pragma once

#include "services/records/PlayerRecords.h"

namespace KelvoPlugins::UserProfile::Profile_Package {

/// A total of experience points, seen as a level and the progress within it.
struct LevelStats {
    /// By the table of the configuration document. No career counts as no experience.
    static LevelStats GetLevelStats(const Career* career);
    /// Entry k of the ascending table is the total at which level k + 1 begins.
    static LevelStats FromTable(int xp, const std::vector<int>& table);

    int currentXP = 0;
    int previousLevelXp = 0;
    int nextLevelXP = 0;
    /// Counted from 1; 0 when there is no table.
    int currentLevel = 0;
    /// From 0 to 1, and 1 at the top level.
    float levelProgress = 0;
};

} // namespace KelvoPlugins::UserProfile::Profile_Package

namespace KelvoPlugins {
using UserProfile::Profile_Package::LevelStats;
} // namespace KelvoPlugins
