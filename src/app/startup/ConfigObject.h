#pragma once

#include "platform/json/Json.h"

namespace KelvoPlugins::Values::ConfigData {

/// The switches, in assets/services.json, that say which services start.
struct ConfigObject {
    bool Friends = true;
    bool Leaderboard = true;
    bool Shop = true;
    bool Inventory = true;
    bool DailyReward = true;
    bool RewardedAd = true;
    JSON_RECORD(Friends, Leaderboard, Shop, Inventory, DailyReward, RewardedAd)
};

} // namespace KelvoPlugins::Values::ConfigData
