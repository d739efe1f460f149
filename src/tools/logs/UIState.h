#pragma once

#include "engine/scene/SceneComponent.h"

#include <QQuickItem>

/// Points at the log console's list of records.
class UIState : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* logScroller MEMBER logScroller)
public:
    QPointer<QQuickItem> logScroller;
};
