#pragma once

#include "engine/scene/SceneComponent.h"

/// Base of the components that produce a changing text. A label binds to `text`.
class TextWidget : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
public:
    QString Text() const { return _text; }
    void SetText(const QString& text) {
        if (std::exchange(_text, text) != text)
            emit textChanged();
    }

signals:
    void textChanged();

private:
    QString _text;
};
