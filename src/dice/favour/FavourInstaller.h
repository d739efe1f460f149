#pragma once

#include "board/Pieces.h"
#include "engine/scene/SceneComponent.h"

#include <QPointF>
#include <QRectF>

/// Gives every seat of the match its favour, and a developer a slider for each.
class FavourInstaller : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Where the slider of a seat in the upper or lower half of the screen would best lie, from the middle of the
    /// seat's plate to the slider's, on the screen's scale. It goes to the nearest place that covers nothing.
    Q_PROPERTY(QPointF upperPlace MEMBER _upperPlace)
    Q_PROPERTY(QPointF lowerPlace MEMBER _lowerPlace)
    /// Whether the board's cells lie apart, along a path on a map, so that a slider may lie between them; else it
    /// keeps off the whole board.
    Q_PROPERTY(bool cellsApart MEMBER _cellsApart)
public:
    /// The slider's size, on the screen's scale.
    static constexpr QSizeF toolSize{290, 100};

protected:
    void OnCreate() override;

private:
    void Install(const PlayerList& players);

    QPointF _upperPlace{0, -153};
    QPointF _lowerPlace{0, 153};
    bool _cellsApart = false;
};
