/*
 * Changes who sits at an offline match in two steps: Ask stores the requested change as a bound
 * call, and Confirm runs it. The change edits the seat's entry in the shared PlayerData, tells
 * listeners and loads the active scene again, so the new seating takes effect through the match
 * data and not on the live seats. Closing the confirmation drops the stored change and brings back
 * the list.
 */
#include "board/saves/PlayerAddRemoveSystem.h"

#include "board/setup/GameMaster.h"
#include "foundation/hubs/GameManager.h"
#include "foundation/localisation/LocalizationManager.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDataHandler.h"
#include "foundation/match/SeatNames.h"
#include "foundation/scenes/SceneLoader.h"

namespace {

constexpr int fewestPlayers = 2;

PlayerInfo& SeatInfo(int turnIndex) {
    return PlayerDataHandler::GetPlayerData()->playerInfos.at(turnIndex);
}

void ReloadScene() {
    SceneLoader::Instance()->LoadScene(SceneManager::ActiveIndex());
}

} // namespace

void PlayerAddRemoveSystem::ShowPlayerAddRemovePanel() {
    const GameMaster* master = GameMaster::GetInstance();
    // These refusals come before PauseGame, so a panel that cannot open leaves the game running.
    if (CurrentGame::IsThisOnlineMode() || !master || master->GetAllInitializePlayers().isEmpty())
        return;
    GameManager::PauseGame();

    const PlayerList& seats = master->GetAllInitializePlayers();
    const auto isPlaying = [](const APlayer* seat) { return seat->IsSeated() && !seat->HasCompletedGame(); };
    // Finished seats do not count: with three still playing one may leave, with two none may.
    const bool canSpareOne = std::ranges::count_if(seats, isPlaying) > fewestPlayers;
    // The last human has to stay, while a bot can still go if enough seats are playing.
    const bool canSpareHuman = GetTotalHumanPlayers(*PlayerDataHandler::GetPlayerData()) > 1;

    _rows.clear();
    for (int color = 0; color < seatCount; ++color) {
        // The index is found in the match data but used on the seat list, so both must keep the
        // same order.
        const APlayer* seat = seats[GetIndexFromColor(static_cast<EPlayerColor>(color))];
        _rows.append(QVariantMap{
            {"name", seat->GetInfo().playerName},
            {"canAdd", !seat->IsSeated()},
            {"showRemove", isPlaying(seat)},
            {"canRemove", isPlaying(seat) && canSpareOne && (canSpareHuman || !seat->IsHuman())},
        });
    }
    _listShown = true;
    emit changed();
}

void PlayerAddRemoveSystem::ShowAddConfirmation(int color) {
    Ask("player_add", &PlayerAddRemoveSystem::AddNewPlayer, static_cast<EPlayerColor>(color));
}

void PlayerAddRemoveSystem::ShowRemoveConfirmation(int color) {
    Ask("player_remove", &PlayerAddRemoveSystem::RemoveExistingPlayer, static_cast<EPlayerColor>(color));
}

void PlayerAddRemoveSystem::Ask(const QString& key, Change change, EPlayerColor color) {
    if (CurrentGame::IsThisOnlineMode())
        return;
    _listShown = false;
    _confirmationKey = key;
    _confirmationValues = {{"color", LocalizationManager::GetCurrentLanguageText(EnumName(color))}};
    // Nothing changes until Confirm; asking again replaces the earlier request.
    _pendingChange = std::bind_front(change, this, color);
    emit changed();
    OpenConfirmationPanel();
}

void PlayerAddRemoveSystem::Confirm() {
    // The call is moved out before it runs, because it reaches CLoseConfirmationPanel, which
    // clears `_pendingChange`. A second Confirm finds nothing and does nothing.
    if (const auto change = std::exchange(_pendingChange, {})) {
        change();
        emit confirmed();
    }
}

void PlayerAddRemoveSystem::OpenConfirmationPanel() {
    if (_confirmationPanel)
        _confirmationPanel->Open();
}

void PlayerAddRemoveSystem::CLoseConfirmationPanel() {
    if (_confirmationPanel)
        _confirmationPanel->Close();
    _pendingChange = {};
    _listShown = true;
    emit changed();
}

void PlayerAddRemoveSystem::AddNewPlayer(EPlayerColor color) {
    const int index = GetIndexFromColor(color);
    SeatInfo(index).playerType = EPlayerType::Human;
    SeatInfo(index).playerName = SeatNames::Player();
    CLoseConfirmationPanel();
    emit PlayerAddedEvent(index);
    ReloadScene();
}

void PlayerAddRemoveSystem::RemoveExistingPlayer(EPlayerColor color) {
    const int index = GetIndexFromColor(color);
    // The type has to be tested before it becomes Empty; a human's name stays in the entry.
    if (SeatInfo(index).playerType == EPlayerType::Bot)
        SeatInfo(index).playerName = "Player ";
    SeatInfo(index).playerType = EPlayerType::Empty;
    CLoseConfirmationPanel();
    emit PlayerRemovedEvent(index);
    ReloadScene();
}

int PlayerAddRemoveSystem::GetIndexFromColor(EPlayerColor color) {
    const auto& seats = PlayerDataHandler::GetPlayerData()->playerInfos;
    const auto seat = std::ranges::find(seats, color, &PlayerInfo::playerColor);
    return seat == seats.end() ? 0 : static_cast<int>(seat - seats.begin());
}

int PlayerAddRemoveSystem::GetTotalHumanPlayers(const PlayerData& playerData) {
    return static_cast<int>(std::ranges::count(playerData.playerInfos, EPlayerType::Human, &PlayerInfo::playerType));
}
