/*
 * Keeps decoded pictures in one table under the caller's identifiers and hands out sprites that
 * are image provider addresses. CacheImage stores the pixels with such a sprite, and
 * GetCachedImage returns it. When QML loads the sprite, the provider rebuilds it from the number
 * in its address and finds the pixels through ImageOf. An engine can resolve these sprites only
 * after ServeTo has run for it.
 */
#include "services/pictures/MemoryCache.h"

#include "services/Service.h"

#include <QBuffer>
#include <QImageReader>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace CustomPackages::ImageDownloader {
namespace {

constexpr auto providerName = "downloaded";
constexpr QSize vectorSize(512, 512);

Sprite SpriteNumbered(const QString& number) {
    return Sprite(QString("image://%1/%2").arg(providerName, number));
}

/// Scales a picture down once, to the size at which it is shown.
class Provider : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        QImage image = MemoryCache::ImageOf(SpriteNumbered(id));
        if (image.isNull()) {
            // It was deleted while an item still names it.
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        *size = image.size();
        // Pictures are only ever scaled down, and only when larger than the request both ways.
        // Expanding keeps the requested area covered: 800 x 400 asked for at 200 x 200 becomes 400
        // x 200.
        if (requestedSize.isEmpty() || requestedSize.width() >= image.width() ||
            requestedSize.height() >= image.height())
            return image;
        return image.scaled(requestedSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
};

} // namespace

using KelvoPlugins::Service;

Sprite MemoryCache::GetCachedImage(const QString& imageIdentifier) {
    // A missing key yields a default Entry, whose sprite is empty.
    return Service<MemoryCache>()._spriteCache.value(imageIdentifier).sprite;
}

bool MemoryCache::CacheImage(const QString& imageIdentifier, const QImage& image, bool overrideImage) {
    auto& cache = Service<MemoryCache>()._spriteCache;
    if (image.isNull() || (cache.contains(imageIdentifier) && !overrideImage))
        return false;
    // Named after the pixels, so that QML never shows a replaced picture from a cache of its own.
    cache.insert(imageIdentifier, {SpriteNumbered(QString::number(image.cacheKey())), image});
    return true;
}

bool MemoryCache::DeleteImage(const QString& imageIdentifier) {
    return Service<MemoryCache>()._spriteCache.remove(imageIdentifier);
}

QImage MemoryCache::Decode(const QByteArray& content) {
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    // Must come before read(), which draws at the size set here: a 24 x 12 drawing comes out at
    // 512 x 256.
    if (reader.format().startsWith("svg"))
        reader.setScaledSize(reader.size().scaled(vectorSize, Qt::KeepAspectRatio));
    return reader.read();
}

QImage MemoryCache::ImageOf(const Sprite& sprite) {
    // The table is keyed by identifier, so finding a sprite means walking the entries.
    for (const Entry& entry : std::as_const(Service<MemoryCache>()._spriteCache)) {
        if (entry.sprite == sprite)
            return entry.image;
    }
    return {};
}

void MemoryCache::ServeTo(QQmlEngine& engine) {
    // The engine takes ownership of the provider, so each engine gets one of its own.
    engine.addImageProvider(providerName, new Provider);
}

} // namespace CustomPackages::ImageDownloader
