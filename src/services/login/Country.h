#pragma once

#include "engine/core/Callback.h"

#include <QString>

namespace KelvoPlugins::Utility {

/// The player's country code, looked up once per device.
class Country {
public:
    /// Always answers, with an empty text when the country cannot be had; at once when it is known.
    static void GetCountry(Callback<QString> onFetched);
};

} // namespace KelvoPlugins::Utility
