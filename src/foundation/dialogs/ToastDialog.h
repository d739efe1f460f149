#pragma once

#include "foundation/panels/TweenPanelAnimator.h"

/// A message that opens, stays for a moment and closes.
class ToastDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textMessage MEMBER textMessage)
    Q_PROPERTY(double toastActiveTime MEMBER toastActiveTime)
    Q_PROPERTY(QQuickItem* card MEMBER card)
public:
    void ShowToast(const QString& message);
    /// What the toast shows of itself, in its own coordinates, whether or not it has grown in yet.
    QRectF CardBounds() const;
    Q_INVOKABLE void CloseToastDialog();
    bool IsClosing() const { return _closing; }

signals:
    void closing();

private:
    Routine StayAndClose();

    QPointer<QQuickItem> textMessage;
    QPointer<TweenPanelAnimator> _panelAnimator;
    double toastActiveTime = 2;
    QPointer<QQuickItem> card;
    bool _closing = false;
};
