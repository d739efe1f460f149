#pragma once

#include "engine/scene/SceneComponent.h"

#include <QPointer>
#include <QQuickItem>

/// Numbers the cells of an adventure map: each child's first label shows the name of the item that holds it. The
/// labels fill one after another once the map has started.
class TextinPlatform : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Game time between two labels.
    static constexpr double labelInterval = 0.04;

protected:
    void OnStart() override;

private:
    Routine LabelCells();

    QList<QPointer<QQuickItem>> allTexts;
};
