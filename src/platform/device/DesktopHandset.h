#pragma once

#include "platform/device/IHandset.h"

/// Stands in for a phone: it has a browser, and only notes in the log what a phone would do besides.
class DesktopHandset : public IHandset {
public:
    void Vibrate() override;
    void KeepScreenAwake(bool awake) override;
    bool OpenInBrowser(const QUrl& url) override;
};
