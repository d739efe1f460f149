#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Reads and writes whole files.
namespace Files {

enum class Access { Default, OwnerOnly };

/// Nothing when the file is missing or unreadable.
std::optional<QByteArray> Read(const QString& path);

/// Replaces the file in one step, creating its folder if need be. A failure is logged and leaves the old file.
bool Write(const QString& path, const QByteArray& content, Access access = Access::Default);

/// `Write` for a file that changes many times a minute: it does not wait for the device to store the content. A
/// process that stops at any moment still leaves the old file or the new one, whole; only a loss of power may cost
/// the last changes.
bool Replace(const QString& path, const QByteArray& content);

} // namespace Files
