/*
 * Turns a downloaded template into values ready to draw, limiting or replacing what does not fit:
 * sizes are clamped, boxes cut to the popup and unreadable colours replaced. ShowPopUp then plays
 * the entrance, and disabling the component destroys its item.
 */
#include "screens/popups/Popup.h"

#include "engine/scene/SceneObjects.h"
#include "services/pictures/MemoryCache.h"
#include "tools/downloads/ReadWriteImages.h"

namespace {

using CustomPackages::ImageDownloader::MemoryCache;
using Downloader::ImageDownloadPlugin::ReadWriteImages;

// Whatever a bundle asks for, the close button stays on the screen.
constexpr QSizeF smallest(300, 300);
constexpr QSizeF largest(960, 1600);

QColor ColorOr(const QString& name, const QColor& fallback) {
    const QColor color(name);
    return color.isValid() ? color : fallback;
}

} // namespace

void Popup::SetContent(const Downloader::BundleDownloader::Scripts::BundleTemplate& content) {
    // A request for 200 by 2000 becomes 300 by 1600.
    _size = QSizeF(content.width, content.height).expandedTo(smallest).boundedTo(largest);
    _background = ColorOr(content.background, Qt::darkBlue);
    _elements.clear();
    for (const auto& element : content.elements) {
        // Cut to the popup's area: in one 400 wide, a box at 350 with a width of 100 keeps 50.
        const QRectF box = QRectF(element.x, element.y, element.width, element.height) & QRectF({}, _size);
        const QImage picture =
            element.type == "picture" ? MemoryCache::Decode(QByteArray::fromBase64(element.data.toLatin1())) : QImage();
        // The position in the list keeps the origins within one popup distinct, ending in 0, 1 and
        // so on.
        const QString origin = QStringLiteral("popup/%1/%2").arg(content.name, QString::number(_elements.size()));
        _elements.append(
            QVariantMap{{"box", box},
                        {"picture", picture.isNull() ? Sprite() : ReadWriteImages::SpriteOf(picture, origin)},
                        {"text", element.type == "text" ? element.text : QString()},
                        {"size", std::clamp(element.size, 20, 200)},
                        {"color", ColorOr(element.color, Qt::white)}});
    }
    emit contentChanged();
}

void Popup::ShowPopUp() {
    if (_animator)
        _animator->Play("Reward");
    _isOpen = true;
}

void Popup::OnDisable() {
    Destroy(Item());
}
