#pragma once

#include "platform/Platform.h"

/// The fixed values of the services.
namespace KelvoPlugins::Values::Config {

/// The app's own version, compared with the thresholds of the configuration document.
inline constexpr int currentversion = 40;

inline QString allJsonUrl() {
    return Platform::ServerUrl("all-v12.json");
}

} // namespace KelvoPlugins::Values::Config
