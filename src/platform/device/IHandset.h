#pragma once

#include <QUrl>

/// What only the device's own system can do.
class IHandset {
public:
    virtual ~IHandset() = default;

    virtual void Vibrate() = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual bool OpenInBrowser(const QUrl& url) = 0;
};
