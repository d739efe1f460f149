#pragma once

#include <QString>

#include <optional>

/// The path of `name` in `folder` of the data folder. Nothing when either is absolute, or the result would not lie
/// inside the data folder: such names come from servers and descriptor files.
std::optional<QString> PathInDataFolder(const QString& folder, const QString& name);
