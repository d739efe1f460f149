#include "dice/favour/FavourInstaller.h"

#include "board/setup/GameMaster.h"
#include "dice/debug/ToolRoom.h"
#include "dice/favour/PlayerFavourManipulator.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/widgets/CameraHelpers.h"
#include "platform/Platform.h"

void FavourInstaller::OnCreate() {
    if (GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &FavourInstaller::Install);
}

void FavourInstaller::Install(const PlayerList& players) {
    const CameraProvider* cameras = FindComponent<CameraProvider>();
    const QQuickItem* view = cameras && cameras->GetCamera() ? cameras->GetCamera() : Item();
    QList<APlayer*> shown;
    for (APlayer* seat : players) {
        if (!seat || GetComponent<IPlayerFavour>(seat->Item()))
            continue;
        AddComponent<PlayerFavourManipulator>(seat->Item());
        // Online the server rolls, and no favour plays a part.
        if (Platform::IsDeveloper() && !CurrentGame::IsThisOnlineMode() && seat->IsSeated())
            shown.append(seat);
    }
    if (shown.isEmpty())
        return;

    // At the scene's place for a seat in the half of the screen that the scene's camera shows it in, or else the
    // nearest place in the half of the scene's place, or then anywhere on the screen, that keeps the slider whole and
    // clear of the seats, their pawns, the board, the controls and the sliders placed before it. Every seat looks in
    // its own half first, so that one that finds no room there takes none that another seat has in its own.
    const QRectF screen(0, 0, view->width(), view->height());
    QList<QRectF> taken = ToolRoom::Taken(players, view, _cellsApart);
    QHash<const APlayer*, QPointF> places;
    for (const bool anywhere : {false, true}) {
        for (const APlayer* seat : std::as_const(shown)) {
            if (places.contains(seat))
                continue;
            const QPointF middle = seat->Item()->mapToItem(view, {});
            const bool isInUpperHalf = middle.y() < screen.center().y();
            const QPointF wanted = middle + (isInUpperHalf ? _upperPlace : _lowerPlace);
            const QRectF half = wanted.y() < screen.center().y()
                                    ? QRectF(screen.topLeft(), QSizeF(screen.width(), screen.height() / 2))
                                    : QRectF(screen.left(), screen.center().y(), screen.width(), screen.height() / 2);
            std::optional<QPointF> place = ToolRoom::FreePlace(wanted, toolSize, anywhere ? screen : half, taken);
            if (!place && anywhere) // Nothing is free: on its own place, whole at least.
                place = QPointF(std::clamp(wanted.x(), toolSize.width() / 2, screen.right() - toolSize.width() / 2),
                                std::clamp(wanted.y(), toolSize.height() / 2, screen.bottom() - toolSize.height() / 2));
            if (place) {
                places.insert(seat, *place);
                taken.append(ToolRoom::Around(*place, toolSize));
            }
        }
    }
    for (APlayer* seat : std::as_const(shown)) {
        Instantiate(QmlFile("Dice/favour/FavourSlider.qml"), seat->Item(),
                    {{"seat", QVariant::fromValue(seat)},
                     {"favour", QVariant::fromValue(GetComponent<PlayerFavourManipulator>(seat->Item()))},
                     {"place", seat->Item()->mapFromItem(view, places.value(seat))}});
    }
}
