/*
 * Builds and checks the record of a match with its four seats. A new record asks the plugged-in
 * resolvers for the equipped items once and gives the same set to every seat.
 */
#include "foundation/match/PlayerData.h"

#include <algorithm>

InventoryID EquippedIds::Current() {
    // Calling an empty std::function would throw, so a resolver not yet plugged in yields an empty
    // id.
    const auto ask = [](const std::function<QString()>& resolver) { return resolver ? resolver() : QString(); };
    return {ask(pawnId), ask(diceId), ask(frameId)};
}

PlayerInfo::PlayerInfo(QString name, EPlayerType type, EPlayerColor color, ::InventoryID items)
    : playerName(std::move(name)), playerType(type), playerColor(color), InventoryID(std::move(items)) {}

int PlayerInfo::CompareTo(const PlayerInfo& other) const {
    // Relies on the enumerators' order: Human against Empty is 0 - 2 = -2, so the human comes
    // first. Seats of one type compare equal, and only a stable sort keeps their order.
    return static_cast<int>(playerType) - static_cast<int>(other.playerType);
}

PlayerData::PlayerData(int pawns, int players, EGameMode mode, EGameName game)
    : noOfPawns(pawns), totalPlayer(players), gameMode(mode), gameName(game) {
    const InventoryID equipped = EquippedIds::Current();
    for (int seat = 0; seat < seatCount; ++seat) {
        // Seat numbers double as colours: with two players, Player_1 is Red, Player_2 is Green,
        // and the empty seats are Yellow and Blue.
        const auto color = static_cast<EPlayerColor>(seat);
        if (seat < players)
            playerInfos.emplace_back(QStringLiteral("Player_%1").arg(seat + 1), EPlayerType::Human, color, equipped);
        else
            playerInfos.emplace_back(QString(), EPlayerType::Empty, color, equipped);
    }
}

PlayerInfo* PlayerData::GetPlayerInfoUsingColor(EPlayerColor color, std::vector<PlayerInfo>& seats) {
    const auto found = std::ranges::find(seats, color, &PlayerInfo::playerColor);
    // Points into the caller's vector, so it is valid only until that vector reallocates or moves
    // its elements.
    return found == seats.end() ? nullptr : &*found;
}

bool PlayerData::IsWellFormed() const {
    // Unselected is a defined colour and passes.
    const auto isKnown = [](const PlayerInfo& seat) { return IsDefined(seat.playerType) && IsDefined(seat.playerColor); };
    return noOfPawns >= 1 && noOfPawns <= 4 && totalPlayer >= 0 && totalPlayer <= seatCount && IsDefined(gameMode) &&
           IsDefined(gameName) && playerInfos.size() == seatCount && std::ranges::all_of(playerInfos, isKnown);
}
