#include "dice/favour/FavourInstaller.h"

#include "board/setup/GameMaster.h"
#include "dice/favour/PlayerFavourManipulator.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/widgets/CameraHelpers.h"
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
        // Above or below the seat, whichever keeps it on the screen that the scene's camera shows.
        const CameraProvider* cameras = FindComponent<CameraProvider>();
        const QQuickItem* view = cameras && cameras->GetCamera() ? cameras->GetCamera() : Item();
        const bool isInUpperHalf = seat->Item()->mapToItem(view, {}).y() < view->height() / 2;
        Instantiate(
            QmlFile("Dice/favour/FavourSlider.qml"), seat->Item(),
            {{"seat", QVariant::fromValue(seat)}, {"favour", QVariant::fromValue(favour)},
             {"place", isInUpperHalf ? _upperPlace : _lowerPlace}});
    }
}
