#pragma once

#include "engine/scene/SceneComponent.h"

#include <QUrl>

/// Marks, dims or locks the button that carries it.
class ButtonHighlighter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* highlightObj MEMBER highlightObj)
public:
    /// A selected button cannot be pressed.
    Q_INVOKABLE void SelectButton(bool val);
    /// Shows the mark and dims the button, or the reverse.
    Q_INVOKABLE void SelectWithMark(bool val);
    Q_INVOKABLE void SetButton(bool val);
    Q_INVOKABLE bool IsSelected() const;
    Q_INVOKABLE void ToggleHighlight();
    /// For a highlight that is itself a picture button: locks it and sets its `source`.
    Q_INVOKABLE void SelectImageHighlight(bool val, const QUrl& activatedSprite, const QUrl& deactivateSprite);

private:
    QPointer<QQuickItem> highlightObj;
};

/// Shows or hides a set of check marks together; each binds its `visible` to `checked`.
class ImageHighlighter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checked MEMBER _checked NOTIFY checkedChanged)
public:
    Q_INVOKABLE void SetCheckMark(bool state);

signals:
    void checkedChanged();

private:
    bool _checked = false;
};
