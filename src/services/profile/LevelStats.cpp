/*
 * Turns a total of experience points into a level and a progress fraction by searching a table of
 * level starts.
 */
#include "services/profile/LevelStats.h"

#include "engine/core/Log.h"
#include "services/config/AllJsonController.h"

#include <algorithm>

namespace KelvoPlugins::UserProfile::Profile_Package {

LevelStats LevelStats::GetLevelStats(const Career* career) {
    const auto document = AllJsonController::GetFetchedAllJson();
    if (!document)
        Log::Error("ALL JSON Dto parse error , may be it is not loaded yet");
    return FromTable(career ? career->xp : 0, document ? document->xp_for_level : std::vector<int>());
}

LevelStats LevelStats::FromTable(int xp, const std::vector<int>& table) {
    if (table.empty())
        return {.currentXP = xp};
    // Skipping entry 0 keeps `next - 1` valid and puts totals below the first start at level 1.
    // With starts 0, 100, 250, a total of 175 stops at index 2: level 2, progress 75 / 150 = 0.5.
    const auto next = std::find_if(table.begin() + 1, table.end(), [xp](int start) { return xp < start; });
    const int level = static_cast<int>(next - table.begin());
    const int start = *(next - 1);
    if (next == table.end())
        return {xp, start, start, level, 1};
    const double progress = xp > start ? (double(xp) - start) / (double(*next) - start) : 0;
    return {xp, start, *next, level, static_cast<float>(progress)};
}

} // namespace KelvoPlugins::UserProfile::Profile_Package
