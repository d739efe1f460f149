/*
 * Builds a new DiceConfig with the built-in dice tables.
 */
#include "tools/remote/DiceConfig.h"

std::shared_ptr<DiceConfig> DiceConfig::BuiltIn() {
    auto config = std::make_shared<DiceConfig>();
    config->minKillChanceForBot = 0.1f;
    config->maxKillChanceForBot = 0.5f;
    // Both chance tables climb to 1, a certainty, at their last entry. The offline favour fades
    // from 40 at 1 game to 0 at 50.
    config->diceData = DiceManipulationData{
        .maxDiceRepeatAllowed = 2,
        .sixProbChance = {0, 0, 0.02f, 0.05f, 0.1f, 0.15f, 0.25f, 0.4f, 0.6f, 1},
        .moveProbChance = {0.05f, 0.15f, 0.3f, 0.5f, 0.75f, 1},
        .offlineData = {{1, 40, -40}, {3, 30, -30}, {10, 20, -20}, {25, 10, -10}, {50, 0, 0}},
        .onlineBetData = {},
    };
    return config;
}
