/*
 * Fills the seats after the first with computer players as the count is chosen, and completes the
 * first seat only when play is pressed, just before saving and loading the match.
 */
#include "screens/setup/ComputerSelection.h"

#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/match/SeatNames.h"
#include "screens/menu/UIManager.h"

void ComputerSelection::Execute() {
    UIManager::instance()->OnVsCompPressed();
    ShowPanel();
    // Opening the panel resets the choice to two players.
    OnPressed2P();
}

void ComputerSelection::SeatPlayers(int count) {
    _noOfPlayers = count;
    // Seat 0 is the person's. A count of 3 makes seats 1 and 2 bots and empties the rest.
    for (int index = 1; index < PlayerData::seatCount; ++index) {
        PlayerInfo& seat = PlayerDetailsManager::PlayerData()->playerInfos.at(index);
        seat.playerType = index < count ? EPlayerType::Bot : EPlayerType::Empty;
        if (index < count)
            seat.playerName = SeatNames::Computer();
    }
    emit playersChanged();
}

void ComputerSelection::OnPressedPlayComp() {
    const auto data = PlayerDetailsManager::PlayerData();
    data->playerInfos.at(0).playerType = EPlayerType::Human;
    data->playerInfos.at(0).playerName = SeatNames::Player(1);
    PlayerDetailsLoader::SavePlayerDetail(data);
    LoadScene();
}
