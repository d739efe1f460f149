#pragma once

#include "engine/scene/SceneComponent.h"

#include <QQmlComponent>
#include <QQmlListProperty>

namespace Logger::Scripts {

/// Builds the console's type buttons from their templates, in order, under the row that holds them.
class LogButtonsInstantiator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQmlComponent> logButtons READ LogButtons CONSTANT)
    Q_PROPERTY(QQuickItem* logSelectorHolder MEMBER _logSelectorHolder)
public:
    /// A template that cannot be built is reported and skipped.
    void InstantiateLogButtons();

protected:
    void OnStart() override { InstantiateLogButtons(); }

private:
    QQmlListProperty<QQmlComponent> LogButtons() { return {this, &_logButtons}; }

    QList<QQmlComponent*> _logButtons;
    QPointer<QQuickItem> _logSelectorHolder;
};

} // namespace Logger::Scripts
