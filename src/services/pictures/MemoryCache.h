#pragma once

#include "services/pictures/Sprite.h"

#include <QHash>
#include <QImage>
#include <QObject>

class QQmlEngine;

namespace CustomPackages::ImageDownloader {

/// Keeps downloaded pictures for the whole run and serves them to QML.
class MemoryCache : public QObject {
public:
    /// Empty when nothing is cached under the identifier.
    static Sprite GetCachedImage(const QString& imageIdentifier);
    /// False for a null image, and for an identifier that is taken unless it may be overridden.
    static bool CacheImage(const QString& imageIdentifier, const QImage& image, bool overrideImage = false);
    static bool DeleteImage(const QString& imageIdentifier);

    /// The picture in a file's content; null when it is none. Vector art is drawn large enough for any screen.
    static QImage Decode(const QByteArray& content);
    /// The pixels of a sprite that this cache has handed out.
    static QImage ImageOf(const Sprite& sprite);
    /// Lets the items of this engine show the cache's sprites.
    static void ServeTo(QQmlEngine& engine);

private:
    struct Entry {
        Sprite sprite;
        QImage image;
    };

    QHash<QString, Entry> _spriteCache;
};

} // namespace CustomPackages::ImageDownloader
