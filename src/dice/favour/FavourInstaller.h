#pragma once

#include "board/Pieces.h"
#include "engine/scene/SceneComponent.h"

#include <QPointF>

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

    QPointF _upperPlace{0, -165};
    QPointF _lowerPlace{0, 165};
};
