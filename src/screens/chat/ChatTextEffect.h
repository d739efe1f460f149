#pragma once

#include "engine/scene/SceneComponent.h"

#include <QEasingCurve>

/// How long a chat bubble stays in view. `ease` is the curve for a bubble that grows in; these appear at once.
class ChatTextEffect : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double chatActiveTime MEMBER chatActiveTime)
    Q_PROPERTY(int ease MEMBER ease)
public:
    double chatActiveTime = 3;
    int ease = QEasingCurve::OutBack;
};
