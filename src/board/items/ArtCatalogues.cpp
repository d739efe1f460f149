/*
 * Keeps one live catalogue of each kind and the stored choice of pawn set. A `PawnChanger` click
 * goes to `SelectPawnAtIndex`, which updates the choice in memory and in the preferences together.
 */
#include "board/items/ArtCatalogues.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/Constant.h"
#include "foundation/match/PlayerDataHandler.h"
#include "platform/storage/Preferences.h"

void AllBoards::OnCreate() {
    // The instance pointer is weak and clears itself when its object is destroyed, so a later
    // catalogue can then take over.
    if (_instance)
        Destroy(this);
    else
        _instance = this;
}

void AllPawns::OnCreate() {
    if (_instance) {
        Destroy(this);
        return;
    }
    _instance = this;
    // Here -1 means that nothing is stored yet; set 0 is then chosen and written back.
    _currentSelectedPawnIndex = Preferences::GetInt(Constant::PawnSelectedData, -1);
    if (_currentSelectedPawnIndex == -1)
        SelectPawnAtIndex(0);
}

void AllPawns::SelectPawnAtIndex(int index) {
    _currentSelectedPawnIndex = index;
    Preferences::SetInt(Constant::PawnSelectedData, index);
}

QUrl AllPawns::GetSelectedPawnSprite(EPlayerColor color) const {
    return GetSelectedPawn() ? GetSelectedPawn()->GetPawnSprite(color) : QUrl();
}

void PawnChanger::OnStart() {
    ClickListener::OnStart();
    // Stores a default local match when no details can be loaded.
    if (!PlayerDetailsLoader::LoadPlayerDetails())
        PlayerDetailsLoader::SavePlayerDetail(
            std::make_shared<PlayerData>(1, 2, EGameMode::Local, EGameName::SnakeClassic));
}

void PawnChanger::OnButtonPressed() const {
    if (AllPawns::Instance())
        AllPawns::Instance()->SelectPawnAtIndex(PawnIndex);
}
