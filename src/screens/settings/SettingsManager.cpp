/*
 * Routes the switches through one helper that changes a setting and then refreshes the display,
 * and the page buttons through another that opens an address or reports that there is none.
 */
#include "screens/settings/SettingsManager.h"

#include "foundation/dialogs/DialougeManager.h"
#include "foundation/panels/AnchoredPosition.h"
#include "platform/device/Device.h"
#include "screens/settings/SettingsConstants.h"

namespace {
void OpenPage(const QString& address) {
    if (address.isEmpty())
        DialougeManager::ShowToastDialog("No internet connection");
    else
        Device::OpenUrl(address);
}
} // namespace

// Takes the setting's member function, so the switches share one path. The refresh comes after the
// change, so that the new value is what gets read.
void SettingsManager::Toggle(void (GameSettingManager::*change)()) {
    if (auto* settings = GameSettingManager::Instance())
        (settings->*change)();
    UpdateToggleUI();
}

// Tests the setting as it stands at the call, so it has to follow the toggle to buzz on switching
// on.
void SettingsManager::VibrateOnSet() {
    if (VibrationOn())
        Device::Vibrate();
}

void SettingsManager::Bounce(QQuickItem* currentWindow) {
    AnchoredPosition::Slide(currentWindow, Qt::Vertical, 0, 0.1);
}

void SettingsManager::OnClickSendFeedback() {
    OpenPage(SettingsConstants::SendFeedbackURL());
}

void SettingsManager::OnClickKelvoGames() {
    OpenPage(SettingsConstants::KelvoGames());
}

void SettingsManager::OnclickPrivacyPolicy() {
    OpenPage(SettingsConstants::PrivacyPolicy());
}

void SettingsManager::MoreGames() {
    OpenPage(SettingsConstants::MoreGames());
}
