/*
 * Collects the rectangles that a tool must keep off and searches for the nearest gap between them.
 * `Taken` maps everything into one view's coordinates, so its list can go straight to `FreePlace`
 * together with a room and a wanted centre in the same coordinates. `FreePlace` works on plain
 * geometry alone and keeps no state, so a caller that places several tools must add each result to
 * the list itself, with `Around` giving its rectangle.
 */
#include "dice/debug/ToolRoom.h"

#include "board/boards/GameBoard.h"
#include "board/pawns/APawn.h"
#include "board/seats/APlayer.h"
#include "engine/world/WorldCamera.h"

#include <QQuickWindow>

#include <algorithm>
#include <limits>

namespace {

/// Every control that a press reaches, in `view`'s coordinates: the die, the pause button, a developer's buttons. What
/// takes presses over the whole screen, such as the camera or a panel's backdrop, is not one.
void AddControls(const QQuickItem* item, const QQuickItem* view, const QQuickItem* tool, QList<QRectF>& taken) {
    // Returning here leaves out the whole subtree, so the tool's own buttons and the children of a
    // hidden item are not counted.
    if (item == tool || !item->isVisible() || item->opacity() <= 0 || !item->isEnabled())
        return;
    // `enabled` is read by name as well because a type such as MouseArea declares its own property
    // of that name, which `isEnabled` on a QQuickItem pointer does not see.
    if (item->acceptedMouseButtons().testFlag(Qt::LeftButton) && item->property("enabled").toBool()) {
        const QRectF bounds = item->mapRectToItem(view, QRectF({}, item->size()));
        const QRectF screen(0, 0, view->width(), view->height());
        // The screen is shrunk by one pixel on each side, so an item that misses its edges by a
        // fraction still counts as covering all of it.
        if (!bounds.isEmpty() && !bounds.contains(screen.adjusted(1, 1, -1, -1)))
            taken.append(bounds);
    }
    for (const QQuickItem* child : item->childItems())
        AddControls(child, view, tool, taken);
}

} // namespace

QList<QRectF> ToolRoom::Taken(const PlayerList& players, const QQuickItem* view, bool cellsApart,
                              const QQuickItem* tool) {
    QList<QRectF> taken;
    for (const APlayer* seat : players) {
        if (!seat || !seat->IsSeated())
            continue;
        // The card and the plate round it, with the die's well.
        if (const auto* card = seat->Item()->property("card").value<QQuickItem*>()) {
            QQuickItem* plate = card->parentItem();
            // The card is the plate's child, so both rectangles are in the plate's coordinates and
            // can be united before the mapping.
            taken.append(plate->mapRectToItem(view, plate->childrenRect() | QRectF(card->position(), card->size())));
        }
        for (const APawn* pawn : seat->allPawns) {
            if (const WorldObject* object = pawn ? pawn->Object() : nullptr) {
                // The radius goes from world units to the object's own pixels; the mapping then
                // applies any scale between object and view.
                const double radius = object->HitRadius() * WorldObject::pixelsPerUnit;
                taken.append(object->mapRectToItem(view, QRectF(-radius, -radius, 2 * radius, 2 * radius)));
            }
        }
    }
    const GameBoard* board = GameBoard::Instance();
    const WorldCamera* camera = WorldCamera::Main();
    // At least two cells are needed for one step between them, or the median below would read from
    // an empty list.
    if (board && camera && board->GetLastIndex() > 1) {
        QList<QPointF> centres;
        for (int index = 1; index <= board->GetLastIndex(); ++index)
            centres.append(camera->mapToItem(view, camera->WorldToScreen(board->GetPosFromIndex(index))));
        // A cell is about as wide as the usual step from one cell to the next.
        QList<double> steps;
        for (qsizetype index = 1; index < centres.size(); ++index)
            steps.append(QLineF(centres[index - 1], centres[index]).length());
        // The median keeps a few long jumps from stretching the cells: steps of 40, 40, 40 and 120
        // give 40, so `half` is 20, or 24 when the cells lie apart.
        std::ranges::nth_element(steps, steps.begin() + steps.size() / 2);
        // At 0.6 the squares of neighbouring cells overlap, which leaves no gap on the path
        // itself; at 0.5 they just meet.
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
        AddControls(window->contentItem(), view, tool, taken);
    return taken;
}

QRectF ToolRoom::Around(QPointF centre, QSizeF size) {
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

std::optional<QPointF> ToolRoom::FreePlace(QPointF wanted, QSizeF size, const QRectF& room,
                                           const QList<QRectF>& taken) {
    const QSizeF half = size / 2;
    // This also keeps the bounds of `std::clamp` below in order, as it requires.
    if (room.width() < size.width() || room.height() < size.height())
        return std::nullopt;
    // The nearest free place touches an obstacle or the room's edge on each axis where it leaves the wanted place.
    QList<double> xs{std::clamp(wanted.x(), room.left() + half.width(), room.right() - half.width()),
                     room.left() + half.width(), room.right() - half.width()};
    QList<double> ys{std::clamp(wanted.y(), room.top() + half.height(), room.bottom() - half.height()),
                     room.top() + half.height(), room.bottom() - half.height()};
    // Each obstacle offers the centres that put the tool one unit clear of its sides. For one from
    // 100 to 200 and a tool 40 wide these are 79, where the tool spans 59 to 99, and 221.
    for (const QRectF& other : taken) {
        xs << other.left() - half.width() - 1 << other.right() + half.width() + 1;
        ys << other.top() - half.height() - 1 << other.bottom() + half.height() + 1;
    }
    std::optional<QPointF> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const double x : std::as_const(xs)) {
        for (const double y : std::as_const(ys)) {
            const QPointF centre(x, y);
            const QRectF tool = Around(centre, size);
            const QPointF away = centre - wanted;
            const double distance = QPointF::dotProduct(away, away);
            // The cheap distance test comes first, since ten obstacles already make 23 by 23
            // candidates. Being strict, it keeps the first of two equally near places.
            if (distance < least && room.contains(tool) &&
                std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(tool); })) {
                least = distance;
                nearest = centre;
            }
        }
    }
    return nearest;
}
