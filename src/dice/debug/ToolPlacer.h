#pragma once

#include "board/Pieces.h"
#include "engine/scene/SceneComponent.h"

/// Moves its item, a developer's tool, from where the scene lays it out to the nearest place on the screen that covers
/// no seat, pawn, cell or control, once the match's seats are ready. Where nothing is free, the tool stays put.
class ToolPlacer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the board's cells lie apart, along a path on a map, so that the tool may lie between them; else it keeps
    /// off the whole board.
    Q_PROPERTY(bool cellsApart MEMBER _cellsApart)

protected:
    void OnCreate() override;

private:
    void Place(const PlayerList& players);

    bool _cellsApart = false;
};
