#pragma once

#include "online/protocol/ResultRecords.h"

/// Applies the result of an online match on the device; the server's figures follow with the next fetch.
namespace Networking::MatchBooking {

/// The first entry that has a rank, else the first entry.
QString WinnerOf(const QList<GameCompleteData>& results);
/// Pays a winner's coins, and adds the game and its experience to the own statistics.
void Book(const GameFinishReward& reward, bool won);

} // namespace Networking::MatchBooking
