#pragma once

#include "engine/core/Callback.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

struct SocialToken {
    QString text;
    QDateTime expiry;
};

/// A token, or why there is none.
struct SocialLoginResult {
    std::optional<SocialToken> token;
    QString error;
};

/// The social network's login service.
class ISocialNetwork {
public:
    /// The one for this device.
    static std::unique_ptr<ISocialNetwork> Create();
    virtual ~ISocialNetwork() = default;

    virtual void Initialize(Callback<> onReady) = 0;
    virtual bool IsInitialized() const = 0;
    /// Reports a start of the app.
    virtual void ActivateApp() = 0;

    /// Nothing unless a user is logged in.
    virtual std::optional<SocialToken> CurrentToken() const = 0;
    /// Shows the network's login dialog.
    virtual void LogIn(const QStringList& readPermissions, Callback<SocialLoginResult> onDone) = 0;
    virtual void RefreshToken(Callback<SocialLoginResult> onDone) = 0;
};
