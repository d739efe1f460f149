#pragma once

#include "board/Pieces.h"
#include "engine/scene/SceneComponent.h"

#include <QPointF>
#include <QRectF>

/// Gives every seat of the match its favour, and a developer a slider for each.
class FavourInstaller : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Where the slider of a seat in the upper or lower half of the screen lies, from the seat's centre to the
    /// slider's, in the seat's units: each scene keeps it clear of its own controls.
    Q_PROPERTY(QPointF upperPlace MEMBER _upperPlace)
    Q_PROPERTY(QPointF lowerPlace MEMBER _lowerPlace)
protected:
    void OnCreate() override;

private:
    void Install(const PlayerList& players);
    /// From the scene's place outwards, the first spot in the view that is clear of `taken`; else the scene's place,
    /// kept inside the view. In the seat's units.
    static QPointF FreePlace(const QQuickItem* seat, const QQuickItem* view, QPointF place, bool upper,
                             const QList<QRectF>& taken);

    QPointF _upperPlace{0, -165};
    QPointF _lowerPlace{0, 165};
};
