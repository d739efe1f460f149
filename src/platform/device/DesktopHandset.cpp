/*
 * Writes phone actions to the log and passes web addresses to the desktop's browser.
 */
#include "platform/device/DesktopHandset.h"

#include "engine/core/Log.h"

#include <QDesktopServices>
#include <QGuiApplication>

void DesktopHandset::Vibrate() {
    Log::Info("Test device: vibrates");
}

void DesktopHandset::KeepScreenAwake(bool awake) {
    Log::Info(awake ? "Test device: the screen stays awake" : "Test device: the screen may sleep");
}

bool DesktopHandset::OpenInBrowser(const QUrl& url) {
    // The offscreen platform has no visible desktop, so the address is logged and counts as
    // opened.
    if (QGuiApplication::platformName() != "offscreen")
        return QDesktopServices::openUrl(url);
    Log::Info("Test device: opens " + url.toString());
    return true;
}
