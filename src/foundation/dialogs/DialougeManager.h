#pragma once

#include "engine/core/Callback.h"
#include "foundation/panels/TweenPanelAnimator.h"

#include <QQmlComponent>
#include <QQueue>

class KeepClearOfToasts;
class ToastDialog;

/// An alert that waits for its turn.
struct AlertMessage {
    QString title;
    QString content;
    bool showYesButton = false;
    bool showCloseButton = false;
    Callback<> OnCancel;
    Callback<> OnClickYes;
};

/// Shows alerts and toasts. An instance is either a dialog's view or the holder of a scene's toast template.
class DialougeManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* toastDialogueShowArea MEMBER toastDialogueShowArea)
    Q_PROPERTY(QQmlComponent* toastTemplate MEMBER toastTemplate)
public:
    /// All texts are localisation keys; one without a translation is shown literally. A new alert replaces an open
    /// one, unless it is `quequeable`: then it waits until that one has closed.
    static void ShowAlertDialog(const QString& title, const QString& content, bool showYesButton, bool showCanelButton,
                                Callback<> onCancel = {}, Callback<> onClickYes = {}, bool quequeable = false,
                                const QString& yesButtonText = "OK", const QString& noButtonText = "Cancel");
    static void ShowQuqedAlert(const QString& title, const QString& content, bool showYesButton, bool showCanelButton,
                               Callback<> onCancel, Callback<> onClickYes, bool quequeable);
    static void CloseDialog();

    /// Shows `message` untranslated for two seconds, in place of any earlier toast, clear of the controls and titles
    /// in front.
    static void ShowToastDialog(const QString& message);
    static void CloseToast();
    /// What lies under the shown toast has changed, as when a page takes the place of another: the toast finds its
    /// place again, and a title that it no longer stands on comes back.
    static void PlaceShownToastAgain();

    /// Makes or reopens the scene's one dialog from the template of that name.
    static QQuickItem* Show(const QString& dialougeName);

    virtual void ShowDialog();
    virtual void Close();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    bool IsClosed() const { return closed; }

private:
    static DialougeManager* CurrentDialog();
    void SetBackdrop(bool shown);
    void CheckOnList();
    void PlaceToast(const ToastDialog& toast) const;
    static void StepAsideForToast(KeepClearOfToasts* title);
    Routine PlaceToastAgain();
    Routine PlaceToastOnceWindowsAreIn();

    static inline QPointer<QQuickItem> dialogbox;
    static inline QQueue<AlertMessage> _queuedMessages;
    static QPointer<ToastDialog> currentToastDialogue;
    static inline QPointer<DialougeManager> commonManager;
    // The title whose place the current toast has taken.
    static QPointer<KeepClearOfToasts> titleAside;

    QPointer<TweenPanelAnimator> _panelAnimator;
    QPointer<QQuickItem> backDrop;
    QPointer<QQuickItem> toastDialogueShowArea;
    QPointer<QQmlComponent> toastTemplate;
    // Where the show area lies when no control or title is in the way.
    double toastHomeY = 0;
    bool closed = false;
    bool _shown = false;
};
