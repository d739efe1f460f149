#pragma once

#include "foundation/helpers/ConversionFromString.h"
#include "platform/device/Device.h"

namespace KelvoPlugins::Utility {

/// Identifies the device to the servers.
class ApplicationHelper {
public:
    /// In groups of 8-4-4-4-12. It must never be logged.
    static QString GetDeviceUniqueId() {
        const QString id = Device::UniqueId();
        return id.contains('-') ? id : ConversionFromString::ToUUID(id).value_or(id);
    }
};

} // namespace KelvoPlugins::Utility

using KelvoPlugins::Utility::ApplicationHelper;
