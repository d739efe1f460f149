/*
 * Edits the first two seats of the shared match data in place and emits one signal after a change,
 * on which QML reads the seats and canPlay again. The play methods then fill in mode, game and
 * counts and pass the match to SavePlayerDetail. Loading the scene comes last: it may still
 * reorder the seats, so it saves once more before switching.
 */
#include "screens/adventure/AdventureSelectionManager.h"

#include "foundation/Constant.h"
#include "foundation/match/PlayerDetailsManager.h"
#include "foundation/match/SeatNames.h"

namespace {

constexpr int adventurers = 2;

// Gives a reference into the shared match data, so assigning through it changes the match itself.
PlayerInfo& Seat(int index) {
    return PlayerDetailsManager::PlayerData()->playerInfos.at(index);
}

bool IsBot(int seat) {
    return Seat(seat).playerType == EPlayerType::Bot;
}

// Type and name change together: a name typed for the seat is lost when it is toggled.
void SeatPlayer(int seat, EPlayerType type) {
    Seat(seat).playerType = type;
    Seat(seat).playerName = type == EPlayerType::Bot ? SeatNames::Bot() : SeatNames::Player(seat);
}

} // namespace

QVariantList AdventureSelectionManager::Seats() const {
    const auto* store = FindInstance<AdventureCharacterManager>();
    QVariantList seats;
    for (int seat = 0; seat < adventurers; ++seat) {
        // Pictures come from the character store by seat; without a store the seat is still
        // listed, with an empty URL.
        const QUrl picture = store ? store->GetMainSprite(store->GetCurrentSelectedItemIndex(seat)) : QUrl();
        seats.append(QVariantMap{{"name", Seat(seat).playerName}, {"isBot", IsBot(seat)}, {"picture", picture}});
    }
    return seats;
}

bool AdventureSelectionManager::CanPlay() const {
    // At least one seat must not be a bot, and nothing may be under edit.
    return !_editMode && !(IsBot(0) && IsBot(1));
}

void AdventureSelectionManager::OnSelectPawn(int count) {
    // Set in both places because Configure later copies the member over the match's count.
    PlayerDetailsManager::PlayerData()->noOfPawns = _numberOfPawns = count;
    emit changed();
}

void AdventureSelectionManager::OnNameEdit(int seat, const QString& name) {
    Seat(seat).playerName = name;
    emit changed();
}

void AdventureSelectionManager::PlayerToggle(int seat) {
    // An empty seat stays empty; toggling never fills it.
    if (Seat(seat).playerType != EPlayerType::Empty)
        SeatPlayer(seat, IsBot(seat) ? EPlayerType::Human : EPlayerType::Bot);
    emit changed();
}

// Flips each seat on its own rather than making both alike: human and bot become bot and human.
void AdventureSelectionManager::CheckFourBots() {
    for (int seat = 0; seat < adventurers; ++seat)
        PlayerToggle(seat);
}

void AdventureSelectionManager::setPlayerIndex(int seat) {
    _playerIndex = seat;
    // The slot must be set before loading, which reads the saved character of the current slot.
    _characterSelection->SetCurrentSelectedPlayerIndex(seat);
    _characterSelection->LoadCharacterFromSave();
    emit changed();
}

void AdventureSelectionManager::saveCharacter() {
    _characterSelection->SaveSelectedCharacter();
    emit changed();
}

void AdventureSelectionManager::IsEditMode(bool editing) {
    _editMode = editing;
    emit changed();
}

void AdventureSelectionManager::OnPressedPlayAdventure() {
    for (int seat = 0; seat < adventurers; ++seat)
        SeatPlayer(seat, EPlayerType::Human);
    // Clears the seats beyond the two in play, which may still hold players from another match.
    for (int seat = adventurers; seat < PlayerData::seatCount; ++seat)
        Seat(seat).playerType = EPlayerType::Empty;
    Configure(EGameMode::Local);
}

void AdventureSelectionManager::OnPressedPlayAdventureBot() {
    Configure(EGameMode::Cpu);
}

void AdventureSelectionManager::Configure(EGameMode mode) {
    const auto match = PlayerDetailsManager::PlayerData();
    match->gameMode = mode;
    match->gameName = EGameName::SnakeAdventure;
    match->noOfPawns = _numberOfPawns;
    match->totalPlayer = adventurers;
    PlayerDetailsLoader::SavePlayerDetail(match);
    emit changed();
}

// A match seats its humans first, and gives out the characters in that order.
void AdventureSelectionManager::SeatHumanFirst() {
    auto* store = FindInstance<AdventureCharacterManager>();
    // Without a store the seats are not swapped either, so names and characters cannot come apart.
    if (!IsBot(0) || !store)
        return;
    std::swap(Seat(0), Seat(1));
    // The swap above moves type and name, but characters are kept in the store by slot and must
    // follow. Slot 0 is remembered before it is overwritten: with characters 3 and 5 in slots 0
    // and 1, slot 0 gets 5 and slot 1 gets 3.
    const int computersCharacter = store->GetCurrentSelectedItemIndex(0);
    store->SelectItemWithIndex(store->GetCurrentSelectedItemIndex(1), 0);
    store->SelectItemWithIndex(computersCharacter, 1);
}

void AdventureSelectionManager::LoadAdventureScene() {
    SeatHumanFirst();
    PlayerDetailsLoader::SavePlayerDetail(PlayerDetailsManager::PlayerData());
    SetActive(_transition, true);
    SceneManager::LoadScene(Constant::ADVENTURE_MODE_SCENE);
}
