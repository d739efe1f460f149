#pragma once

#include "platform/json/Json.h"

#include <QList>

#include <memory>
#include <optional>

/// The favour of human and of computer seats after a number of games against the computer.
struct OfflineGameData {
    int gameCount = 0;
    float favourValue = 0;
    float unFavourValue = 0;
    JSON_RECORD(gameCount, favourValue, unFavourValue)
};

/// The favour at a stake. Carried by the remote value, but online dice come from the server.
struct OnlineBetData {
    float betAmount = 0;
    float favourValue = 0;
    float unFavourValue = 0;
    JSON_RECORD(betAmount, favourValue, unFavourValue)
};

/// The tables of the Ludo dice. Chances run from 0 to 1.
struct DiceManipulationData {
    int maxDiceRepeatAllowed = 0;
    QList<float> sixProbChance;         ///< That a roll becomes a six, by the number of rolls since the last one.
    QList<float> moveProbChance;        ///< That a useless value is replaced, by the number of failed tries in a row.
    QList<OfflineGameData> offlineData; ///< In ascending order of `gameCount`.
    QList<OnlineBetData> onlineBetData;
    JSON_RECORD(maxDiceRepeatAllowed, sixProbChance, moveProbChance, offlineData, onlineBetData)
};

/// The remote value "DiceData", which tunes the offline Ludo dice. A record is replaced, never edited.
struct DiceConfig {
    /// The chance that a computer seat spares a human pawn falls from the maximum to the minimum as the count of
    /// assists rises to `maxHelpAssist`.
    float minKillChanceForBot = 10;
    float maxKillChanceForBot = 50;
    float maxHelpAssist = 100;
    float progressGapMultiplier = 0.2f;
    float rankAmountChangeMultiplier = 0.02f;
    float chanceToKillOtherBotPawnsByBot = 0.3f;
    std::optional<DiceManipulationData> diceData;
    JSON_RECORD(minKillChanceForBot, maxKillChanceForBot, maxHelpAssist, progressGapMultiplier,
                rankAmountChangeMultiplier, chanceToKillOtherBotPawnsByBot, diceData)

    /// The tuning in force until a remote value arrives.
    static std::shared_ptr<DiceConfig> BuiltIn();

    QString ToString() const { return Json::Write(*this); }
};
