#pragma once

#include "engine/core/Callback.h"

#include <QString>

enum class SignInStatus { Success, Canceled, InternalError };

inline QString StatusName(SignInStatus status) {
    return status == SignInStatus::Success    ? "Success"
           : status == SignInStatus::Canceled ? "Canceled"
                                              : "InternalError";
}

/// The games service's sign-in.
class IGamesService {
public:
    /// The one for this device.
    static std::unique_ptr<IGamesService> Create();
    virtual ~IGamesService() = default;

    /// Signs in as the device's player.
    virtual void SignInSilently(Callback<SignInStatus> onDone) = 0;
    /// Lets the player choose an account.
    virtual void SignInManually(Callback<SignInStatus> onDone) = 0;
    /// A code by which the maker's server can verify the signed-in player; empty when refused.
    virtual void RequestServerSideAccess(Callback<QString> onCode) = 0;
};
