#pragma once

#include "engine/scene/SceneComponent.h"

#include <QQuickItem>

namespace MassTest {

/// Sits on a control of the test tools for crash tests; a press of it tests nothing.
class CrashTest : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* button MEMBER _button)
public:
    Q_INVOKABLE void OnButtonClicked() {}

private:
    QPointer<QQuickItem> _button;
};

} // namespace MassTest
