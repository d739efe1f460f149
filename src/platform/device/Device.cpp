/*
 * Gives the app one static entry to its device: an identifier kept in a file, the clipboard, and
 * actions that are forwarded to a replaceable handset.
 */
#include "platform/device/Device.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/device/DesktopHandset.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUuid>

namespace {

constexpr qsizetype idLength = 32;

// Created at first use, and returned by reference so that SetHandset can replace it.
std::unique_ptr<IHandset>& Handset() {
    static std::unique_ptr<IHandset> handset = std::make_unique<DesktopHandset>();
    return handset;
}

} // namespace

QString Device::UniqueId() {
    const QString path = Platform::DataPath("device.id");
    QByteArray id = Files::Read(path).value_or(QByteArray()).trimmed();
    // fromHex skips invalid characters and toHex writes lower case, so only 32 lower-case
    // hexadecimal digits survive the round trip unchanged. Anything else, a missing file included,
    // gets a new identifier.
    if (id.size() != idLength || QByteArray::fromHex(id).toHex() != id) {
        id = QUuid::createUuid().toByteArray(QUuid::Id128);
        Files::Write(path, id, Files::Access::OwnerOnly);
    }
    return QString::fromLatin1(id);
}

void Device::CopyToClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString Device::ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

bool Device::OpenUrl(const QString& url) {
    if (Url::IsWeb(url))
        return Handset()->OpenInBrowser(QUrl(url));
    Log::Warning("Not a web address, so not opened: " + url);
    return false;
}

void Device::Vibrate() {
    Handset()->Vibrate();
}

void Device::KeepScreenAwake(bool awake) {
    Handset()->KeepScreenAwake(awake);
}

// The handset must not be null, as the calls above use it unchecked.
void Device::SetHandset(std::unique_ptr<IHandset> handset) {
    Handset() = std::move(handset);
}
