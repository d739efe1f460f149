#pragma once

#include "engine/scene/SceneComponent.h"

/// The short "changing" screen that covers the classic window while it turns to the other game.
class SwitchModePanel : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The localisation key of the screen's text.
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
public:
    void OnGameModeChangeRequested(const QString& name) {
        _text = "Changing to " + name;
        emit textChanged();
    }

signals:
    void textChanged();

private:
    QString _text;
};
