#pragma once

#include "platform/json/Json.h"

#include <optional>

class APlayer;

/// The games and wins of one game mode on this device. Every operation works on the current mode's record.
struct LocalWinLoseData {
    float totalGames = 0;
    float totalWins = 0;
    JSON_RECORD(totalGames, totalWins)

    /// The stored record; the first request stores a fresh one.
    static LocalWinLoseData Data();
    static std::optional<LocalWinLoseData> Load();
    static void Save(const LocalWinLoseData& localData);

    void NotifyGameStarted();
    /// Counts a win when the winner is a human.
    void NotifyGameOver(const APlayer* winner);

    float GetWinPercent() const { return totalWins / std::max(totalGames, 1.0f) * 100; }
    float TotalLoss() const { return totalGames - totalWins; }
};
