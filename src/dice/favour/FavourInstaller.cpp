#include "dice/favour/FavourInstaller.h"

#include "board/boards/GameBoard.h"
#include "board/setup/GameMaster.h"
#include "dice/favour/PlayerFavourManipulator.h"
#include "engine/scene/SceneObjects.h"
#include "engine/world/WorldCamera.h"
#include "foundation/widgets/CameraHelpers.h"
#include "platform/Platform.h"

void FavourInstaller::OnCreate() {
    if (GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &FavourInstaller::Install);
}

namespace {

constexpr QSizeF toolSize{380, 130};

/// Where the slider of a seat lies in the view, for its centre in the seat's units.
QRectF ToolAt(const QQuickItem* seat, const QQuickItem* view, QPointF centre) {
    return seat->mapRectToItem(view, QRectF(centre - QPointF(toolSize.width() / 2, toolSize.height() / 2), toolSize));
}

/// What a developer's slider must not lie on: every seat's card and pawns, where they wait at the start, and the
/// cells of a board.
QList<QRectF> SeatsAndBoard(const PlayerList& players, const QQuickItem* view) {
    QList<QRectF> taken;
    for (const APlayer* seat : players) {
        if (!seat || !seat->IsSeated())
            continue;
        if (const auto* card = seat->Item()->property("card").value<QQuickItem*>())
            taken.append(card->mapRectToItem(view, QRectF({}, card->size())));
        for (const APawn* pawn : seat->allPawns) {
            if (const WorldObject* object = pawn ? pawn->Object() : nullptr) {
                // The square inside the circle in which a tap reaches the pawn.
                const double radius = object->HitRadius() * WorldObject::pixelsPerUnit / std::sqrt(2);
                taken.append(object->mapRectToItem(view, QRectF(-radius, -radius, 2 * radius, 2 * radius)));
            }
        }
    }
    const GameBoard* board = GameBoard::Instance();
    const WorldCamera* camera = WorldCamera::Main();
    if (board && camera && board->GetLastIndex() > 0) {
        QRectF cells;
        for (int index = 1; index <= board->GetLastIndex(); ++index) {
            const QPointF centre = camera->mapToItem(view, camera->WorldToScreen(board->GetPosFromIndex(index)));
            cells |= QRectF(centre, QSizeF(1, 1));
        }
        // Half a cell round the outermost centres.
        const double half = std::min(cells.width(), cells.height()) / 18;
        taken.append(cells.adjusted(-half, -half, half, half));
    }
    return taken;
}

} // namespace

QPointF FavourInstaller::FreePlace(const QQuickItem* seat, const QQuickItem* view, QPointF place, bool upper,
                                   const QList<QRectF>& taken) {
    const QRectF screen(0, 0, view->width(), view->height());
    const auto inView = [&](QPointF centre) {
        QRectF tool = ToolAt(seat, view, centre);
        tool.moveLeft(std::clamp(tool.left(), screen.left(), std::max(screen.left(), screen.right() - tool.width())));
        return tool;
    };
    // Along the seat's row first, nearer places before farther ones, then nearer the board.
    const double towardsBoard = upper ? 1 : -1;
    for (double down = 0; down <= 200; down += 10) {
        for (int step = 0; step <= 24; ++step) {
            const double along = (step % 2 ? -1 : 1) * 40.0 * ((step + 1) / 2);
            const QRectF tool = inView(place + QPointF(along, towardsBoard * down));
            const bool clear = screen.contains(tool) &&
                               std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(tool); });
            if (clear)
                return seat->mapFromItem(view, tool.center());
        }
    }
    return seat->mapFromItem(view, inView(place).center());
}

void FavourInstaller::Install(const PlayerList& players) {
    const CameraProvider* cameras = FindComponent<CameraProvider>();
    const QQuickItem* view = cameras && cameras->GetCamera() ? cameras->GetCamera() : Item();
    QList<QRectF> taken = Platform::IsDeveloper() ? SeatsAndBoard(players, view) : QList<QRectF>();
    for (APlayer* seat : players) {
        if (!seat || GetComponent<IPlayerFavour>(seat->Item()))
            continue;
        auto* favour = AddComponent<PlayerFavourManipulator>(seat->Item());
        if (!Platform::IsDeveloper() || !seat->IsSeated())
            continue;
        // Above or below the seat, whichever keeps it on the screen that the scene's camera shows, and clear of
        // the seats, their pawns, the board and the sliders placed before it.
        const bool isInUpperHalf = seat->Item()->mapToItem(view, {}).y() < view->height() / 2;
        const QPointF place =
            FreePlace(seat->Item(), view, isInUpperHalf ? _upperPlace : _lowerPlace, isInUpperHalf, taken);
        taken.append(ToolAt(seat->Item(), view, place));
        Instantiate(QmlFile("Dice/favour/FavourSlider.qml"), seat->Item(),
                    {{"seat", QVariant::fromValue(seat)}, {"favour", QVariant::fromValue(favour)}, {"place", place}});
    }
}
