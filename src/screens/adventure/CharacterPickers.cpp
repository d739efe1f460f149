/*
 * Keeps marking apart from saving: a mark lives in the picker until SaveSelectedCharacter writes
 * it to the store under the picker's slot. The private picker joins the two steps.
 */
#include "screens/adventure/CharacterPickers.h"

#include "board/saves/GameStateSaver.h"
#include "foundation/Constant.h"
#include "foundation/scenes/SceneLoader.h"

QList<QObject*> ACharacterPicker::Characters() {
    return Store() ? QList<QObject*>(Store()->Items().begin(), Store()->Items().end()) : QList<QObject*>();
}

void ACharacterPicker::Mark(int index) {
    _itemIndex = index;
    emit marksChanged();
}

void ACharacterPicker::SaveSelectedCharacter() {
    if (Store())
        Store()->SelectItemWithIndex(_itemIndex, _characterIndex);
}

void ACharacterPicker::LoadCharacterFromSave() {
    // Falls back to the first character without a store. Mark is virtual, so in the private picker
    // loading also saves the character and announces it.
    Mark(Store() ? Store()->GetCurrentSelectedItemIndex(_characterIndex) : 0);
}

void AdventureCompSelectionManager::ClearAdventureSaveLocal() {
    GameStateSaver::ClearSave(EGameMode::Local, EGameName::SnakeAdventure);
}

void AdventureCompSelectionManager::ClearAdventureSaveComputer() {
    GameStateSaver::ClearSave(EGameMode::Cpu, EGameName::SnakeAdventure);
}

void AdventureCompSelectionManager::LoadAdventureScene() {
    SceneLoader::Instance()->LoadScene(Constant::ADVENTURE_MODE_SCENE);
}

void AdventuerPrivateSelectionManager::Mark(int index) {
    // The base must take the index first, since saving reads it from there.
    ACharacterPicker::Mark(index);
    SaveSelectedCharacter();
    if (Store())
        emit characterChosen(Store()->GetCurrentSelectedItemName(0));
}

void AdventuerPrivateSelectionManager::UpdateSelectionCharacters(const QList<int>& chosen) {
    _taken = chosen;
    // Seats without a character block nothing: 2, -1, 0, -1 leaves 2 and 0 taken.
    _taken.removeAll(-1);
    emit marksChanged();
}

void AdventuerPrivateSelectionManager::LoadAdventureScene() {
    Invoke(
        "PlayScene", [] { SceneManager::LoadScene(Constant::ADVENTURE_MODE_SCENE); }, 2);
}
