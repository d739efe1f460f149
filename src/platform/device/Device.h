#pragma once

#include "platform/device/IHandset.h"

#include <QString>

#include <memory>

/// The device that the app runs on.
class Device {
public:
    /// 32 hexadecimal digits, random per data folder. It opens the guest account, so it must never be logged.
    static QString UniqueId();

    static void CopyToClipboard(const QString& text);
    static QString ClipboardText();

    /// Opens an http or https address in the browser; anything else is refused.
    static bool OpenUrl(const QString& url);
    static void Vibrate();
    static void KeepScreenAwake(bool awake);

    /// Replaces the desktop stand-in.
    static void SetHandset(std::unique_ptr<IHandset> handset);
};
