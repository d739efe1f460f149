/*
 * Orders the seats for the end of a match. Both rankings sort the game master's seat list stably,
 * so equal seats keep their order in it. The local one goes by finishing rank, while the online
 * one returns the server's list if it has entries and falls back on progress.
 */
#include "board/setup/PlayerRankSystem.h"

#include "board/setup/GameMaster.h"

#include <numeric>

PlayerList PlayerRankSystem::GetAllPlayers() const {
    const GameMaster* master = GameMaster::GetInstance();
    return master ? master->GetAllInitializePlayers() : PlayerList();
}

PlayerList PlayerRankSystem::GetSortedRank() const {
    PlayerList players = GetAllPlayers();
    // The mark is written to the seats themselves, not just to this list, so it outlasts the call.
    for (APlayer* seat : std::as_const(players)) {
        if (!seat->HasCompletedGame())
            seat->SetGameCompleteRank(APlayer::unranked);
    }
    std::ranges::stable_sort(players, {}, [](const APlayer* seat) { return seat->GameCompleteRank(); });
    return players;
}

PlayerList PlayerRankSystem::GetOnlineWinnerRank(const OnlineRankData& onlineRankData, const RoomInfo& roomInfo) const {
    if (!onlineRankData.sortedPlayer.isEmpty())
        return onlineRankData.sortedPlayer;

    const std::vector<float>& progress = onlineRankData.progress;
    // The shorter list sets the count, so no place indexes beyond `progress`.
    std::vector<qsizetype> places(std::min<std::size_t>(progress.size(), roomInfo.roomPlayers.size()));
    std::iota(places.begin(), places.end(), 0);
    // Progress {20, 80, 50} turns the places {0, 1, 2} into {1, 2, 0}.
    std::ranges::stable_sort(places, std::greater(), [&](qsizetype place) { return progress[place]; });

    // Seats that no progress value places follow in seat order; with no values at all, that is every seat.
    PlayerList players = GetAllPlayers();
    // The key is a position in `places`: with {1, 2, 0}, room player 2 gets position 1. A player
    // whom the room does not list has index -1, is not found and gets the end position.
    std::ranges::stable_sort(players, {}, [&](const APlayer* seat) {
        return std::ranges::find(places, roomInfo.roomPlayers.indexOf(seat->GetInfo().playerId));
    });
    return players;
}
