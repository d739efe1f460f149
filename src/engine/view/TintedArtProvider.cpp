/*
 * Serves SVG art from the resources in changed colours, with ids made of a colour or a hue shift,
 * a slash and the art's path.
 */
#include "engine/view/TintedArtProvider.h"

#include <QImageReader>
#include <QPainter>

namespace {

QImage ReadArt(const QString& id, QSize* size, const QSize& requestedSize) {
    QImageReader reader(QStringLiteral(":/assets/art/%1.svg").arg(id.section('/', 1)));
    *size = reader.size();
    // Without both a width and a height the art keeps its natural size, which is what the caller
    // gets in size either way.
    if (!requestedSize.isEmpty())
        reader.setScaledSize(size->scaled(requestedSize, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

QImage TintedArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImage picture = ReadArt(id, size, requestedSize);
    if (!picture.isNull()) {
        QPainter painter(&picture);
        // Replaces the colour but keeps the picture's own transparency, so the shape survives.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), QColor('#' + id.section('/', 0, 0)));
    }
    return picture;
}

QImage HuedArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const int degrees = std::clamp(id.section('/', 0, 0).toInt(), 0, 360);
    QImage picture = ReadArt(id, size, requestedSize).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor color = picture.pixelColor(x, y).toHsv();
            // Greys report hue -1, which is raised to 0. A hue of 300 shifted by 90 wraps to 30.
            const int hue = (std::max(color.hue(), 0) + degrees) % 360;
            picture.setPixelColor(x, y, QColor::fromHsv(hue, color.saturation(), color.value(), color.alpha()));
        }
    }
    return picture;
}
