#pragma once

#include "engine/core/Callback.h"

#include <QString>

#include <map>

/// The hosted service that lets the maker change named texts without a new build.
class IRemoteValues {
public:
    using Values = std::map<QString, QString>;

    /// The one for this device.
    static std::unique_ptr<IRemoteValues> Create();
    virtual ~IRemoteValues() = default;

    /// What GetString gives for the keys that the service does not send.
    virtual void SetDefaults(Values defaults, Callback<> onDone) = 0;
    /// Answers whether it succeeded. The fetched values take effect with Activate.
    virtual void Fetch(Callback<bool> onDone) = 0;
    virtual void Activate(Callback<> onDone) = 0;
    virtual QString GetString(const QString& key) const = 0;
};
