/*
 * Rewrites the seats of a match record in place, so that their number, types and colours fit
 * together. Each function works on `playerInfos` alone or with the match's mode and player count,
 * and keeps no state between calls.
 */
#include "board/setup/SeatArrangement.h"

#include "board/boards/LudoColorIndexHandler.h"
#include "engine/core/Log.h"

namespace SeatArrangement {

int CountPlayers(const PlayerData& match) {
    return static_cast<int>(std::ranges::count_if(
        match.playerInfos, [](const PlayerInfo& seat) { return seat.playerType != EPlayerType::Empty; }));
}

void FixDuplicateColors(PlayerData& match) {
    QList freeColors{EPlayerColor::Red, EPlayerColor::Blue, EPlayerColor::Green, EPlayerColor::Yellow};
    for (PlayerInfo& seat : match.playerInfos) {
        // `removeOne` both tests and claims a colour. Red, Red, Blue, Blue becomes Red, Blue,
        // Green, Yellow: the second seat takes Blue, so the third finds it gone. Up to four seats,
        // there is always a colour left to take.
        if (!freeColors.removeOne(seat.playerColor))
            seat.playerColor = freeColors.takeFirst();
    }
}

void SeatComputerPlayers(PlayerData& match) {
    // Counted before the loop below empties the seats, because the count is read from their types.
    match.totalPlayer = CountPlayers(match);
    Log::Info(QStringLiteral("total players are : %1").arg(match.totalPlayer));
    for (PlayerInfo& seat : match.playerInfos)
        seat.playerType = EPlayerType::Empty;
    match.playerInfos[0].playerType = EPlayerType::Human;

    // A total of 3 fills seats 2 and 3 and leaves seat 1 empty. The table serves totals up to 4.
    constexpr int computerSeats[] = {2, 3, 1};
    for (int computer = 0; computer < match.totalPlayer - 1; ++computer)
        match.playerInfos[computerSeats[computer]].playerType = EPlayerType::Bot;
}

void ReArrangeColorForLudoGame(PlayerData& match) {
    const auto colors = LudoColorIndexHandler::GetArrangedColor(match.playerInfos[0].playerColor);
    // Only the colours change here, so the human and the bots stay where they were seated.
    if (match.gameMode == EGameMode::Cpu) {
        for (std::size_t place = 0; place < colors.size(); ++place)
            match.playerInfos[place].playerColor = colors[place];
    }
    // Sorts by the position of each seat's colour in `colors`.
    std::ranges::sort(match.playerInfos, {},
                      [&](const PlayerInfo& seat) { return std::ranges::find(colors, seat.playerColor); });
}

} // namespace SeatArrangement
