/*
 * Stores each bundle version as a file named by its hash, in a folder named after the bundle, and
 * hands out contents only after a CRC check. Names from a descriptor become parts of a path, so
 * the methods that touch the disk first put them through IsFileName.
 */
#include "tools/bundles/BundleCache.h"

#include "foundation/objects/ClearContentCache.h"
#include "platform/storage/Files.h"

#include <QDir>

namespace Downloader::BundleDownloader::Scripts {
namespace {

bool IsFileName(const QString& name) {
    // The dot rule refuses ".." as well as hidden names, and QChar() is the null character. "a1b2"
    // passes; "x/a1b2" does not.
    return !name.isEmpty() && !name.startsWith('.') && !name.contains('/') && !name.contains(QChar());
}

QDir Folder(const QString& bundleName) {
    return Utils::ClearContentCache::Folder() + '/' + bundleName;
}

} // namespace

bool BundleCache::CanHold(const AssetBundleInfo& info) {
    return IsFileName(info.bundleName) && IsFileName(info.bundleHashNo);
}

std::optional<ContentBundle> BundleCache::Unpack(const AssetBundleInfo& info, const QByteArray& bytes) {
    return Crc32(bytes) == info.bundleCrcNumber ? Json::Read<ContentBundle>(bytes) : std::nullopt;
}

std::optional<ContentBundle> BundleCache::Read(const AssetBundleInfo& info) {
    if (!CanHold(info))
        return std::nullopt;
    // A failed read becomes empty bytes, so absent and damaged files are both judged by Unpack.
    return Unpack(info, Files::Read(Folder(info.bundleName).filePath(info.bundleHashNo)).value_or(QByteArray()));
}

void BundleCache::Write(const AssetBundleInfo& info, const QByteArray& bytes) {
    if (CanHold(info))
        Files::Write(Folder(info.bundleName).filePath(info.bundleHashNo), bytes);
}

QStringList BundleCache::Versions(const QString& bundleName) {
    return IsFileName(bundleName) ? Folder(bundleName).entryList(QDir::Files) : QStringList();
}

bool BundleCache::Clear(const QString& bundleName, const QString& version) {
    return IsFileName(bundleName) && IsFileName(version) && Folder(bundleName).remove(version);
}

quint32 BundleCache::Crc32(const QByteArray& bytes) {
    quint32 crc = ~0u;
    for (const char byte : bytes) {
        // The cast matters where char is signed: 0x80 would otherwise widen to 0xffffff80 and
        // disturb the upper 24 bits.
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? 0xedb88320u : 0);
    }
    return ~crc;
}

} // namespace Downloader::BundleDownloader::Scripts
