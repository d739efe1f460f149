/*
 * Shows one alert dialog and one toast at a time, both tracked in static pointers that all
 * instances share. ShowAlertDialog makes or reuses the dialog and fills it; Close starts the
 * closing animation, whose end leads to CheckOnList and the next queued alert. ShowToastDialog
 * replaces the earlier toast, then PlaceToast moves the show area clear of obstacles and may ask a
 * title to step aside. A scene needs an instance with a toast template before toasts can appear.
 */
#include "foundation/dialogs/DialougeManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObjects.h"
#include "foundation/dialogs/AlertDialog.h"
#include "foundation/dialogs/AlertWatch.h"
#include "foundation/dialogs/DialogMarkers.h"
#include "foundation/dialogs/ToastDialog.h"
#include "foundation/dialogs/ToastPlace.h"

#include <algorithm>

QPointer<ToastDialog> DialougeManager::currentToastDialogue;
QPointer<KeepClearOfToasts> DialougeManager::titleAside;

void DialougeManager::OnCreate() {
    _panelAnimator = GetComponent<TweenPanelAnimator>(Item());
    if (!_panelAnimator)
        _panelAnimator = AddComponent<TweenPanelAnimator>(Item());
    if (const auto* marker = FindComponent<Backdrop>(Inactive::Include))
        backDrop = marker->Item();
    if (toastTemplate)
        commonManager = this;
    // Read before any toast has moved the area, as PlaceToast measures from here.
    if (toastDialogueShowArea)
        toastHomeY = toastDialogueShowArea->y();
}

void DialougeManager::OnDestroy() {
    // A dialog that goes with its scene, still open, leaves no alert behind it.
    if (_shown && !closed)
        AlertWatch::Set(false);
}

DialougeManager* DialougeManager::CurrentDialog() {
    return GetComponent<DialougeManager>(dialogbox);
}

QQuickItem* DialougeManager::Show(const QString& dialougeName) {
    const auto* root = FindComponent<DialougeRoot>();
    if (!root)
        Log::Info("Dialog root is null");
    // The pointer clears itself when the scene takes the dialog with it, and the next call makes a
    // new one.
    if (!dialogbox) {
        dialogbox = Instantiate(QmlFile("Foundation/dialogs/" + dialougeName + ".qml"), root ? root->Item() : nullptr);
        if (dialogbox)
            dialogbox->setObjectName(dialougeName);
    }
    // A dialog that is still open is not opened again; ShowAlertDialog just swaps its contents.
    if (DialougeManager* dialog = CurrentDialog();
        dialog && dialog->_panelAnimator && !dialog->_panelAnimator->IsOpen())
        dialog->ShowDialog();
    return dialogbox;
}

void DialougeManager::ShowAlertDialog(const QString& title, const QString& content, bool showYesButton,
                                      bool showCanelButton, Callback<> onCancel, Callback<> onClickYes, bool quequeable,
                                      const QString& yesButtonText, const QString& noButtonText) {
    // With alert A open, a queueable B is stored here and appears after A closes; a B that is not
    // queueable goes on and replaces A.
    if (quequeable && CurrentDialog() && !CurrentDialog()->closed) {
        _queuedMessages.enqueue({title, content, showYesButton, showCanelButton, onCancel, onClickYes});
        return;
    }
    Log::Info("Alert with title " + title);
    if (auto* alert = GetComponent<AlertDialog>(Show("AlertDialouge")))
        alert->Set(title, content, showYesButton, showCanelButton, onClickYes, onCancel, yesButtonText, noButtonText);
    Log::Info("show panel");
}

void DialougeManager::ShowQuqedAlert(const QString& title, const QString& content, bool showYesButton,
                                     bool showCanelButton, Callback<> onCancel, Callback<> onClickYes, bool) {
    ShowAlertDialog(title, content, showYesButton, showCanelButton, onCancel, onClickYes, false, "Ok", "Cancel");
}

void DialougeManager::CloseDialog() {
    if (DialougeManager* dialog = CurrentDialog())
        dialog->Close();
}

void DialougeManager::ShowDialog() {
    closed = false;
    // Sets a dialog apart from a toast holder, whose `closed` is false too; OnDestroy must not
    // clear the alert flag for a holder.
    _shown = true;
    AlertWatch::Set(true);
    SetBackdrop(true);
    _panelAnimator->Open();
}

void DialougeManager::Close() {
    if (std::exchange(closed, true))
        return;
    Log::Info("closed called");
    AlertWatch::Set(false);
    SetBackdrop(false);
    _panelAnimator->Close();
    // The dialog is reused, so this connection outlives the closing; UniqueConnection keeps the
    // next Close from adding a second one.
    connect(_panelAnimator, &TweenPanelAnimator::closeComplete, this, &DialougeManager::CheckOnList,
            Qt::UniqueConnection);
}

void DialougeManager::SetBackdrop(bool shown) {
    Log::Info(shown ? "backdrop True" : "backdrop False");
    SetActive(backDrop, shown);
}

void DialougeManager::CheckOnList() {
    // If another alert opened during the closing animation, the queue waits for that one to close.
    if (_queuedMessages.isEmpty() || !closed)
        return;
    const AlertMessage next = _queuedMessages.dequeue();
    Log::Info("next object is " + next.title);
    ShowAlertDialog(next.title, next.content, next.showYesButton, next.showCloseButton, next.OnCancel, next.OnClickYes);
}

void DialougeManager::ShowToastDialog(const QString& message) {
    // The pointer is emptied first, so a closing signal from the old toast no longer counts as the
    // current one's.
    if (const QPointer previous = std::exchange(currentToastDialogue, nullptr)) {
        SetActive(previous->Item(), false);
        Destroy(previous->Item());
    }
    if (!commonManager) {
        StepAsideForToast(nullptr);
        return;
    }
    currentToastDialogue =
        GetComponent<ToastDialog>(Instantiate(commonManager->toastTemplate, commonManager->toastDialogueShowArea));
    if (currentToastDialogue) {
        const QPointer toast = currentToastDialogue;
        connect(toast, &ToastDialog::closing, commonManager, [toast] {
            // A toast that has been replaced must not bring back the title that its successor
            // stands on.
            if (toast == currentToastDialogue)
                StepAsideForToast(nullptr);
        });
        currentToastDialogue->ShowToast(message);
        commonManager->PlaceToast(*currentToastDialogue);
        commonManager->StartRoutine(commonManager->PlaceToastAgain());
    }
}

Routine DialougeManager::PlaceToastAgain() {
    // A toast often comes with the end of a wait, whose screen closes right after it and uncovers the window under it.
    const QPointer toast = currentToastDialogue;
    co_await NextFrame();
    // By now a newer toast may be current, and that one has its own routine.
    if (toast && toast == currentToastDialogue)
        PlaceToast(*toast);
}

void DialougeManager::PlaceShownToastAgain() {
    if (commonManager && currentToastDialogue)
        commonManager->StartRoutine(commonManager->PlaceToastOnceWindowsAreIn());
}

Routine DialougeManager::PlaceToastOnceWindowsAreIn() {
    // A window that opens with the page, as the settings do with the home page, may still be on its way in, and its
    // controls are not yet where they will lie.
    const QPointer toast = currentToastDialogue;
    co_await Until([] {
        // The toast's own panel is left out, or its animation would hold up its own placing.
        return std::ranges::none_of(FindComponents<TweenPanelAnimator>(), [](const TweenPanelAnimator* panel) {
            return panel->isAnimating() && !GetComponent<ToastDialog>(panel->Item());
        });
    });
    if (toast && toast == currentToastDialogue)
        PlaceToast(*toast);
}

void DialougeManager::PlaceToast(const ToastDialog& toast) const {
    // A toast on its way out has given its title back already, and must not take it again.
    if (toast.IsClosing())
        return;
    QQuickItem* area = toastDialogueShowArea;
    const QQuickItem* layer = area ? area->parentItem() : nullptr;
    if (!layer)
        return;
    // The toast fills the area; its card's place in the area does not depend on how far it has grown in.
    const QRectF card = toast.CardBounds().translated(area->x(), toastHomeY);
    constexpr double margin = 24;
    const ToastPlace::Place place =
        ToastPlace::Choose(ToastPlace::Obstacles(layer, area), card, layer->height() - margin, margin);
    // With a home of 100 and the card 10 below the area's top, card.top() is 110; a chosen top of
    // 150 moves the area to 140.
    area->setY(toastHomeY + place.top - card.top());
    StepAsideForToast(place.title);
}

void DialougeManager::StepAsideForToast(KeepClearOfToasts* title) {
    // When a new placing picks the same title, it stays aside and does not come back in between.
    if (titleAside == title)
        return;
    if (titleAside)
        titleAside->StepAside(false);
    titleAside = title;
    if (title)
        title->StepAside(true);
}

void DialougeManager::CloseToast() {
    if (currentToastDialogue)
        currentToastDialogue->CloseToastDialog();
}
