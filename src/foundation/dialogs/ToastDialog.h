#pragma once

#include "foundation/panels/TweenPanelAnimator.h"

/// A message that opens, stays for a moment and closes.
class ToastDialog : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textMessage MEMBER textMessage)
    Q_PROPERTY(double toastActiveTime MEMBER toastActiveTime)
public:
    void ShowToast(const QString& message);
    Q_INVOKABLE void CloseToastDialog();

private:
    Routine StayAndClose();

    QPointer<QQuickItem> textMessage;
    QPointer<TweenPanelAnimator> _panelAnimator;
    double toastActiveTime = 2;
};
