#pragma once

#include "engine/time/Clock.h"

/// The time of day as text.
class GameTime {
public:
    /// Seven seconds past 9:05 reads "9: 5: 7".
    static QString GetCurrentTime() { return Clock::Now().toString(QStringLiteral("H: m: s")); }
};
