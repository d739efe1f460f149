#pragma once

#include <QColor>
#include <QQuickItem>

namespace RectTransfomExtension {

/// A rectangle placed at the item's bottom left corner in the window, with the item's own size times `scale`.
inline QRectF GetWorldRect(const QQuickItem* rt, QPointF scale) {
    return {rt->mapToScene({0, rt->height()}), QSizeF(rt->width() * scale.x(), rt->height() * scale.y())};
}

} // namespace RectTransfomExtension

namespace ImageAlphaExtension {

/// Sets the alpha of the item's `color`, or the opacity of an item that has none, such as a picture.
inline QQuickItem* ChangeAlpha(QQuickItem* graphic, float newAlpha) {
    if (QColor color = graphic->property("color").value<QColor>(); color.isValid()) {
        color.setAlphaF(newAlpha);
        graphic->setProperty("color", color);
    } else {
        graphic->setOpacity(newAlpha);
    }
    return graphic;
}

} // namespace ImageAlphaExtension
