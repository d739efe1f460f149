#include "foundation/dialogs/ToastDialog.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/helpers/StringExtension.h"
#include "foundation/localisation/LocalizationManager.h"
#include "foundation/panels/AnchoredPosition.h"

void ToastDialog::ShowToast(const QString& message) {
    _panelAnimator = GetComponent<TweenPanelAnimator>(Item());
    AnchoredPosition::Of(Item()).Set(Qt::Vertical, _panelAnimator->openPoint);
    // The app's own words in the player's language, as alerts have them; any other text as it is.
    const QString shown = LocalizationManager::GetCurrentLanguageText(StringExtension::Shortened(message, 200));
    LocalizationManager::SetTextToTextView(textMessage, shown);
    StartRoutine(StayAndClose());
}

Routine ToastDialog::StayAndClose() {
    _panelAnimator->Open();
    co_await Seconds(toastActiveTime);
    CloseToastDialog();
}

void ToastDialog::CloseToastDialog() {
    if (_panelAnimator)
        _panelAnimator->Close();
}
