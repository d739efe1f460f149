#include "dice/favour/FavourInstaller.h"

#include "board/setup/GameMaster.h"
#include "dice/favour/PlayerFavourManipulator.h"
#include "engine/scene/SceneObjects.h"
#include "platform/Platform.h"

void FavourInstaller::OnCreate() {
    if (GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &FavourInstaller::Install);
}

void FavourInstaller::Install(const PlayerList& players) {
    for (APlayer* seat : players) {
        if (!seat || GetComponent<IPlayerFavour>(seat->Item()))
            continue;
        auto* favour = AddComponent<PlayerFavourManipulator>(seat->Item());
        if (!Platform::IsDeveloper())
            continue;
        const bool isInUpperHalf = seat->Item()->mapToItem(Item(), {}).y() < Item()->height() / 2;
        Instantiate(
            QmlFile("Dice/favour/FavourSlider.qml"), seat->Item(),
            {{"seat", QVariant::fromValue(seat)}, {"favour", QVariant::fromValue(favour)}, {"above", isInUpperHalf}});
    }
}
