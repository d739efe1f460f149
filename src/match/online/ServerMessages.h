#pragma once

#include "foundation/telemetry/TelemetryInit.h"

#include <stdexcept>

/// Helpers for playing what the server says, none of which is trusted.
namespace ServerMessages {

/// Runs `play`; a failure leaves `breadcrumb` for the crash reporter. Returns whether it ran to its end.
bool Attempt(const QString& breadcrumb, auto play) {
    try {
        play();
        return true;
    } catch (const std::exception& failure) {
        Log::Warning(breadcrumb + ' ' + failure.what());
        TelemetryInit::CrashLog(breadcrumb + ' ' + failure.what());
        return false;
    }
}

constexpr bool IsDiceValue(int dice) {
    return dice >= 1 && dice <= 6;
}

inline int CheckedDice(int dice) {
    if (!IsDiceValue(dice))
        throw std::out_of_range("The server named a value that no die has");
    return dice;
}

} // namespace ServerMessages
