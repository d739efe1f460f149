/*
 * Builds fixed Ludo configurations and hands them to PlayerDataHandler, where the game scene picks
 * them up. The offline start loads the scene itself, while the online one emits a request and
 * leaves joining to its listener.
 */
#include "board/setup/LudoStarter.h"

#include "board/saves/PreviousGameFileChecker.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"

namespace {

std::shared_ptr<PlayerData> BlueAgainstGreen(int players, EGameMode mode) {
    auto match = std::make_shared<PlayerData>(4, players, mode, EGameName::Ludo);
    match->playerInfos[0].playerColor = EPlayerColor::Blue;
    match->playerInfos[1].playerColor = EPlayerColor::Green;
    return match;
}

void Adopt(const std::shared_ptr<PlayerData>& match) {
    Log::Info("ludo start data is : " + Json::Write(match));
    PlayerDataHandler::SetPlayerData(match);
}

} // namespace

void LudoStarter::StartLudoGame() {
    // GameMaster prefers a save for the same mode and game to the configuration adopted below.
    if (auto* checker = FindComponent<PreviousGameFileChecker>())
        checker->ClearSave();
    const auto match = BlueAgainstGreen(4, EGameMode::Local);
    match->playerInfos[1].playerType = EPlayerType::Bot;
    match->playerInfos[2].playerType = match->playerInfos[3].playerType = EPlayerType::Empty;
    match->playerInfos[3].playerColor = EPlayerColor::Red;
    Adopt(match);
    // The game's enum value doubles as the scene number.
    SceneLoader::Instance()->LoadScene(static_cast<int>(EGameName::Ludo));
}

void LudoStarter::StartOnlineLudo() {
    constexpr int players = 2;
    // Adopted before the signal, so a directly connected listener finds the match already set.
    Adopt(BlueAgainstGreen(players, EGameMode::Online));
    emit publicLudoRoomRequested(players);
}
