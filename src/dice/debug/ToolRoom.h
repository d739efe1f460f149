#pragma once

#include "board/Pieces.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QQuickItem;

/// Finds room in a match for what a developer adds to it: places that cover no seat, pawn, cell or control.
namespace ToolRoom {

/// What a developer's tool must not lie on, in `view`'s coordinates: every seat's plate and card, its pawns where they
/// stand, the board's cells or, unless they lie apart on a map, the whole board, where the finished pawns stand, and
/// every control that a press reaches, apart from those of `tool` itself.
QList<QRectF> Taken(const PlayerList& players, const QQuickItem* view, bool cellsApart,
                    const QQuickItem* tool = nullptr);

/// The centre of the place nearest to `wanted` for a tool of `size` that lies whole in `room` and meets none of
/// `taken`; none when there is no such place.
std::optional<QPointF> FreePlace(QPointF wanted, QSizeF size, const QRectF& room, const QList<QRectF>& taken);

/// A tool of `size` around `centre`.
QRectF Around(QPointF centre, QSizeF size);

} // namespace ToolRoom
