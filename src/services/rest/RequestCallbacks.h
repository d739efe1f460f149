#pragma once

#include "engine/core/Callback.h"
#include "foundation/net/RequestError.h"

namespace KelvoPlugins {

using Utility::RequestError;

/// How every service call reports a failure.
using ErrorCallback = Callback<RequestError>;

/// A failure without a usable HTTP status.
inline RequestError DeviceError(const QString& message) {
    return RequestError(message, -1, {});
}

} // namespace KelvoPlugins
