#include "engine/view/TintedArtProvider.h"

#include <QImageReader>
#include <QPainter>

QImage TintedArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImageReader reader(QStringLiteral(":/assets/art/%1.svg").arg(id.section('/', 1)));
    *size = reader.size();
    if (!requestedSize.isEmpty())
        reader.setScaledSize(size->scaled(requestedSize, Qt::KeepAspectRatio));

    QImage picture = reader.read();
    if (!picture.isNull()) {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(picture.rect(), QColor('#' + id.section('/', 0, 0)));
    }
    return picture;
}
