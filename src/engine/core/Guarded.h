#pragma once

#include "engine/core/Log.h"

#include <exception>

/// Runs `action`, turning an exception into a log line. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action, std::source_location where = std::source_location::current()) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(QString::fromUtf8(error.what()), where);
    } catch (...) {
        Log::Exception(QStringLiteral("Unknown exception"), where);
    }
    return false;
}
