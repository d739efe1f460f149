#pragma once

#include "engine/core/Callback.h"

#include <QString>

/// The system's share chooser, and the social network's share dialog.
class IShareSheet {
public:
    /// The one for this device.
    static IShareSheet& Get();

    virtual ~IShareSheet() = default;
    // `onClosed` comes whether or not anything was shared.
    virtual void ShareText(const QString& subject, const QString& text, Callback<> onClosed) = 0;
    virtual void ShareOnSocialNetwork(const QString& title, const QString& description, const QString& link,
                                      Callback<> onClosed) = 0;
};
