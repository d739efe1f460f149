#include "dice/favour/FavourInstaller.h"

#include "board/boards/GameBoard.h"
#include "board/setup/GameMaster.h"
#include "dice/favour/PlayerFavourManipulator.h"
#include "engine/scene/SceneObjects.h"
#include "engine/world/WorldCamera.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/widgets/CameraHelpers.h"
#include "platform/Platform.h"

#include <QQuickWindow>

void FavourInstaller::OnCreate() {
    if (GameMaster* master = GameMaster::GetInstance())
        connect(master, &GameMaster::PlayerInitializationCompleteEvent, this, &FavourInstaller::Install);
}

namespace {

QRectF ToolAround(QPointF centre) {
    const QSizeF size = FavourInstaller::toolSize;
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

/// Every control that a press reaches, in `view`'s coordinates: the die, the pause button, a developer's buttons. What
/// takes presses over the whole screen, such as the camera or a panel's backdrop, is not one.
void AddControls(const QQuickItem* item, const QQuickItem* view, QList<QRectF>& taken) {
    if (!item->isVisible() || item->opacity() <= 0 || !item->isEnabled())
        return;
    if (item->acceptedMouseButtons().testFlag(Qt::LeftButton) && item->property("enabled").toBool()) {
        const QRectF bounds = item->mapRectToItem(view, QRectF({}, item->size()));
        const QRectF screen(0, 0, view->width(), view->height());
        if (!bounds.isEmpty() && !bounds.contains(screen.adjusted(1, 1, -1, -1)))
            taken.append(bounds);
    }
    for (const QQuickItem* child : item->childItems())
        AddControls(child, view, taken);
}

/// What a developer's slider must not lie on: every seat's plate and card, its pawns where they wait at the start,
/// the board's cells or the whole board, where the finished pawns stand, and the controls.
QList<QRectF> Taken(const PlayerList& players, const QQuickItem* view, bool cellsApart) {
    QList<QRectF> taken;
    for (const APlayer* seat : players) {
        if (!seat || !seat->IsSeated())
            continue;
        // The card and the plate round it, with the die's well.
        if (const auto* card = seat->Item()->property("card").value<QQuickItem*>()) {
            QQuickItem* plate = card->parentItem();
            taken.append(plate->mapRectToItem(view, plate->childrenRect() | QRectF(card->position(), card->size())));
        }
        for (const APawn* pawn : seat->allPawns) {
            if (const WorldObject* object = pawn ? pawn->Object() : nullptr) {
                const double radius = object->HitRadius() * WorldObject::pixelsPerUnit;
                taken.append(object->mapRectToItem(view, QRectF(-radius, -radius, 2 * radius, 2 * radius)));
            }
        }
    }
    const GameBoard* board = GameBoard::Instance();
    const WorldCamera* camera = WorldCamera::Main();
    if (board && camera && board->GetLastIndex() > 1) {
        QList<QPointF> centres;
        for (int index = 1; index <= board->GetLastIndex(); ++index)
            centres.append(camera->mapToItem(view, camera->WorldToScreen(board->GetPosFromIndex(index))));
        // A cell is about as wide as the usual step from one cell to the next.
        QList<double> steps;
        for (qsizetype index = 1; index < centres.size(); ++index)
            steps.append(QLineF(centres[index - 1], centres[index]).length());
        std::ranges::nth_element(steps, steps.begin() + steps.size() / 2);
        const double half = steps[steps.size() / 2] * (cellsApart ? 0.6 : 0.5);
        QRectF cells;
        for (const QPointF centre : std::as_const(centres)) {
            const QRectF cell(centre - QPointF(half, half), QSizeF(2 * half, 2 * half));
            if (cellsApart)
                taken.append(cell);
            cells |= cell;
        }
        if (!cellsApart)
            taken.append(cells);
        // Where the pawns that have finished stand, off the path.
        if (const auto* podium = board->property("finishPosForPawns").value<WorldObject*>()) {
            const QPointF centre = podium->mapToItem(view, {});
            taken.append(QRectF(centre - QPointF(3 * half, 3 * half), QSizeF(6 * half, 6 * half)));
        }
    }
    if (const QQuickWindow* window = view->window())
        AddControls(window->contentItem(), view, taken);
    return taken;
}

} // namespace

std::optional<QPointF> FavourInstaller::FreePlace(QPointF wanted, const QRectF& room, const QList<QRectF>& taken) {
    const QSizeF half = toolSize / 2;
    if (room.width() < toolSize.width() || room.height() < toolSize.height())
        return std::nullopt;
    // The nearest free place touches an obstacle or the room's edge on each axis where it leaves the wanted place.
    QList<double> xs{std::clamp(wanted.x(), room.left() + half.width(), room.right() - half.width()),
                     room.left() + half.width(), room.right() - half.width()};
    QList<double> ys{std::clamp(wanted.y(), room.top() + half.height(), room.bottom() - half.height()),
                     room.top() + half.height(), room.bottom() - half.height()};
    for (const QRectF& other : taken) {
        xs << other.left() - half.width() - 1 << other.right() + half.width() + 1;
        ys << other.top() - half.height() - 1 << other.bottom() + half.height() + 1;
    }
    std::optional<QPointF> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const double x : std::as_const(xs)) {
        for (const double y : std::as_const(ys)) {
            const QPointF centre(x, y);
            const QRectF tool = ToolAround(centre);
            const QPointF away = centre - wanted;
            const double distance = QPointF::dotProduct(away, away);
            if (distance < least && room.contains(tool) &&
                std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(tool); })) {
                least = distance;
                nearest = centre;
            }
        }
    }
    return nearest;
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
    QList<QRectF> taken = Taken(players, view, _cellsApart);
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
            std::optional<QPointF> place = FreePlace(wanted, anywhere ? screen : half, taken);
            if (!place && anywhere) // Nothing is free: on its own place, whole at least.
                place = QPointF(std::clamp(wanted.x(), toolSize.width() / 2, screen.right() - toolSize.width() / 2),
                                std::clamp(wanted.y(), toolSize.height() / 2, screen.bottom() - toolSize.height() / 2));
            if (place) {
                places.insert(seat, *place);
                taken.append(ToolAround(*place));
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
