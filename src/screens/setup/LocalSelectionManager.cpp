/*
 * Edits the seat types directly in the shared player data, while names are kept here until play is
 * pressed. Each type change goes through `SetPlayerState`, which ends by recounting the seats and
 * deciding whether the match may start. Play then writes the names and the player count during a
 * short delay before the scene loads.
 */
#include "screens/setup/LocalSelectionManager.h"

#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/match/SeatNames.h"
#include "screens/menu/UIManager.h"

namespace {
constexpr int typeCount = 3;
constexpr double startDelay = 0.5;

PlayerInfo& Seat(int index) {
    return PlayerDetailsManager::PlayerData()->playerInfos.at(index);
}

// Seats count from 0 but names from 1, so seat 2 asks for number 3.
QString DefaultName(int seat, EPlayerType type) {
    if (type == EPlayerType::Empty)
        return "Empty";
    return type == EPlayerType::Bot ? SeatNames::Computer(seat + 1) : SeatNames::Player(seat + 1);
}
} // namespace

void LocalSelectionManager::Execute() {
    UIManager::instance()->OnLocalBtnPressed();
    for (int seat = 0; seat < PlayerData::seatCount; ++seat)
        _seatNames[seat] = DefaultName(seat, Seat(seat).playerType);
    CheckForPlayers();
    ShowPanel();
    TogglePlayerType(1);
}

void LocalSelectionManager::TogglePlayerType(int seat) {
    if (started)
        return;
    // With `typeIndex` 1, tapping another seat of type 2 gives it type 1, but one already of type
    // 1 moves on to 2, so a tap always changes something.
    if (seat == currentIndex || static_cast<int>(Seat(seat).playerType) == typeIndex)
        typeIndex = (typeIndex + 1) % typeCount;
    SetPlayerState(seat, static_cast<EPlayerType>(typeIndex));
}

void LocalSelectionManager::SetNumberOfPlayers(int count) {
    for (int seat = 0; seat < std::min(count, PlayerData::seatCount); ++seat)
        SetPlayerState(seat, EPlayerType::Human);
}

void LocalSelectionManager::SetPlayerState(int seat, EPlayerType type) {
    currentIndex = seat;
    // The name is reset only when the type really changes, so a typed name survives otherwise.
    if (std::exchange(Seat(seat).playerType, type) != type)
        _seatNames[seat] = DefaultName(seat, type);
    CheckForPlayers();
}

void LocalSelectionManager::CheckForPlayers() {
    for (int seat = 0; seat < PlayerData::seatCount; ++seat)
        _seatTypes[seat] = static_cast<int>(Seat(seat).playerType);
    const auto numberOfBots = _seatTypes.count(static_cast<int>(EPlayerType::Bot));
    const auto emptySlots = _seatTypes.count(static_cast<int>(EPlayerType::Empty));
    numberOfPlayers = PlayerData::seatCount - static_cast<int>(emptySlots);
    // One person, one bot and two empty seats pass: 1 < 2 and 2 <= 2. Two bots alone fail the
    // first test, and one person alone fails the second with 3 > 1.
    canBeStarted = numberOfBots < numberOfPlayers && emptySlots <= numberOfPlayers;
    emit seatsChanged();
}

void LocalSelectionManager::Play() {
    if (!canBeStarted) {
        emit startRefused();
        return;
    }
    // The scene loads after the delay, by which time the names and the count below are written.
    GameWait::SimpleWait(this, &LoadScene, startDelay);
    for (int seat = 0; seat < PlayerData::seatCount; ++seat)
        SetName(seat);
    // The match, and the game that is saved of it, count the seats that are filled.
    PlayerDetailsManager::PlayerData()->totalPlayer = numberOfPlayers;
    // From here on, taps no longer change seat types.
    started = true;
    emit seatsChanged();
}

void LocalSelectionManager::SetName(int seat) {
    // A name field left blank falls back to the numbered player name.
    if (_seatNames[seat].isEmpty())
        _seatNames[seat] = DefaultName(seat, EPlayerType::Human);
    Seat(seat).playerName = _seatNames[seat];
}
