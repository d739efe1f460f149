/*
 * Collects the markers' positions once, at start, as the path for a ride.
 */
#include "board/movers/AMover.h"

#include "board/boards/GameBoard.h"

void AMover::OnStart() {
    if (_pathParent) {
        for (const QQuickItem* child : _pathParent->childItems()) {
            if (const auto* marker = qobject_cast<const WorldObject*>(child))
                _waypoints.append(marker->Position());
        }
    }
    if (!_waypoints.isEmpty())
        _waypoints.removeLast();
    // The end cell replaces the last marker, so a roughly placed marker cannot shift the landing.
    if (const GameBoard* board = GameBoard::Instance())
        _waypoints.append(board->GetPosFromIndex(endPos));
}
