/*
 * Runs a toast from opening to closing: ShowToast sets the text and starts a routine that opens
 * the panel, waits and closes it. An earlier call to CloseToastDialog closes it sooner.
 */
#include "foundation/dialogs/ToastDialog.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/helpers/StringExtension.h"
#include "foundation/localisation/LocalizationManager.h"
#include "foundation/panels/AnchoredPosition.h"

void ToastDialog::ShowToast(const QString& message) {
    _panelAnimator = GetComponent<TweenPanelAnimator>(Item());
    AnchoredPosition::Of(Item()).Set(Qt::Vertical, _panelAnimator->openPoint);
    LocalizationManager::SetTextToTextView(textMessage, StringExtension::Shortened(message, 200));
    StartRoutine(StayAndClose());
}

QRectF ToastDialog::CardBounds() const {
    const QQuickItem* shown = card ? card.data() : Item();
    return shown ? QRectF(shown->position(), shown->size()) : QRectF();
}

Routine ToastDialog::StayAndClose() {
    _panelAnimator->Open();
    co_await Seconds(toastActiveTime);
    CloseToastDialog();
}

void ToastDialog::CloseToastDialog() {
    // Set before the signal, so that a placing still under way sees IsClosing and leaves the title
    // alone.
    _closing = true;
    if (_panelAnimator)
        _panelAnimator->Close();
    emit closing();
}
