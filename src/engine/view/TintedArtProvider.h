#pragma once

#include <QQuickImageProvider>

/// Serves "image://tinted/<colour in hexadecimal>/<art>": a picture of assets/art in a single colour.
class TintedArtProvider : public QQuickImageProvider {
public:
    TintedArtProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

/// Serves "image://hued/<degrees>/<art>": a picture of assets/art with its colours turned round the colour wheel.
class HuedArtProvider : public QQuickImageProvider {
public:
    HuedArtProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
