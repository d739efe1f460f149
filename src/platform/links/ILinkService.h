#pragma once

#include "engine/core/Callback.h"

#include <QString>

#include <memory>

/// The hosted service that wraps the app's links so that they open the app, and shortens them.
class ILinkService {
public:
    /// The one for this device.
    static std::unique_ptr<ILinkService> Create();

    virtual ~ILinkService() = default;
    virtual QString LongLink(const QString& deepLink) const = 0;
    virtual void Shorten(const QString& deepLink, Callback<QString> onShortLink, Callback<QString> onError) = 0;
    /// Gives the link inside a long or short one, and any other link as it is. A short link that cannot be read now,
    /// for want of a network or because the service does not know it, gets the reason instead.
    virtual void Unwrap(const QString& link, Callback<QString> onDeepLink, Callback<QString> onError) = 0;
};
