#include "engine/view/RoundRect.h"

#include <algorithm>
#include <optional>

#include <QImage>
#include <QtMath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <private/qquickrectangle_p_p.h>

namespace {

// What one frame of a rounded rectangle looks like, copied from the item while the scene is synchronised.
struct Look {
    QSizeF size;
    qreal radius = 0;
    QColor fill;
    QGradientStops stops; // Empty for a plain fill.
    bool vertical = true;
    qreal penWidth = 0;
    QColor penColor;
    bool antialiased = true;

    bool operator==(const Look&) const = default;
};

// A shape whose look and place on the pixel grid stay the same is painted once into a picture, which later frames only
// copy: a repaint under a moving piece then costs a copy rather than the shape's outline again. A shape is kept from
// its second frame on, so that those drawn once (or changing every frame) cost no memory; large ones are not kept.
constexpr int kKeptPixels = 256 * 256;

// Paints the rectangle with the software renderer's painter, in one go.
class OnePieceNode : public QSGRenderNode {
public:
    void Set(QQuickWindow* window, Look look) {
        _window = window;
        if (!(look == _look)) {
            _look = std::move(look);
            _kept = {};
            _seen.reset();
        }
        markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return {QPointF(), _look.size}; }

    void render(const RenderState* state) override {
        if (!_window)
            return;
        auto* painter = static_cast<QPainter*>(
            _window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // The region is what needs painting now, in window pixels; nothing outside it may be touched.
        if (const QRegion* region = state->clipRegion()) {
            if (region->isEmpty())
                return;
            painter->setClipRegion(*region, Qt::ReplaceClip);
        }
        const QTransform world = matrix()->toTransform();
        painter->setTransform(world);
        painter->setOpacity(inheritedOpacity());
        if (PaintKept(*painter, world))
            return;
        painter->setRenderHint(QPainter::Antialiasing, _look.antialiased);
        painter->setPen(Qt::NoPen);
        Paint(*painter);
    }

private:
    QBrush Fill() const {
        if (_look.stops.isEmpty())
            return _look.fill;
        const QPointF end = _look.vertical ? QPointF(0, _look.size.height()) : QPointF(_look.size.width(), 0);
        QLinearGradient gradient(QPointF(), end);
        gradient.setStops(_look.stops);
        return gradient;
    }

    // Copies the kept picture where the shape goes, painting it first if needed; false where the shape is to be
    // painted in place (turned or mirrored, too large, or not seen the same way twice yet).
    bool PaintKept(QPainter& painter, const QTransform& world) {
        // Where the shape lands in device pixels: a scale and a move, split into whole pixels and what is left over.
        const QTransform device = painter.deviceTransform();
        if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0)
            return false;
        const QPointF origin(device.dx(), device.dy());
        const QPoint whole(qFloor(origin.x()), qFloor(origin.y()));
        const QTransform inPicture = QTransform::fromScale(device.m11(), device.m22()) *
                                     QTransform::fromTranslate(origin.x() - whole.x(), origin.y() - whole.y());
        const QSize pixels(qCeil(inPicture.dx() + _look.size.width() * device.m11()),
                           qCeil(inPicture.dy() + _look.size.height() * device.m22()));
        if (qint64(pixels.width()) * pixels.height() > kKeptPixels)
            return false;
        if (_kept.isNull() || _seen != inPicture) {
            const bool seenBefore = _seen == inPicture;
            _seen = inPicture;
            _kept = {};
            if (!seenBefore)
                return false;
            QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter onPicture(&picture);
            onPicture.setTransform(inPicture);
            onPicture.setRenderHint(QPainter::Antialiasing, _look.antialiased);
            onPicture.setPen(Qt::NoPen);
            Paint(onPicture);
            onPicture.end();
            _kept = std::move(picture);
        }
        // Whole device pixels only, so that the copy is a plain blit; the painter's own scale for the screen's pixel
        // ratio is undone here.
        const QTransform screen = world.inverted() * device;
        painter.setTransform(QTransform::fromTranslate(whole.x(), whole.y()) * screen.inverted());
        painter.drawImage(QPointF(), _kept);
        return true;
    }

    void Paint(QPainter& painter) const {
        const QRectF outer(QPointF(), _look.size);
        const qreal radius = _look.radius;
        const qreal pen = _look.penWidth;
        if (pen <= 0) {
            painter.setBrush(Fill());
            painter.drawRoundedRect(outer, radius, radius);
            return;
        }
        // The border is a ring inside the edge, and the fill lies within it.
        if (2 * pen >= std::min(outer.width(), outer.height())) {
            painter.setBrush(_look.penColor);
            painter.drawRoundedRect(outer, radius, radius);
            return;
        }
        const QRectF inner = outer.adjusted(pen, pen, -pen, -pen);
        const qreal innerRadius = std::max<qreal>(0, radius - pen);
        const QBrush fill = Fill();
        const bool fillCovers = fill.isOpaque() && painter.opacity() >= 1;
        painter.setBrush(_look.penColor);
        if (fillCovers) {
            // Under an opaque fill the whole shape can take the border's colour, so that no background shows through
            // where the soft edges of ring and fill meet.
            painter.drawRoundedRect(outer, radius, radius);
        } else {
            QPainterPath ring;
            ring.addRoundedRect(outer, radius, radius);
            ring.addRoundedRect(inner, innerRadius, innerRadius);
            painter.drawPath(ring);
        }
        if (fill.style() != Qt::SolidPattern || fill.color().alpha() > 0) {
            painter.setBrush(fill);
            painter.drawRoundedRect(inner, innerRadius, innerRadius);
        }
    }

    QPointer<QQuickWindow> _window;
    Look _look;
    QImage _kept;
    std::optional<QTransform> _seen; // How the kept picture was painted, or how the shape was last painted in place.
};

} // namespace

QSGNode* RoundRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    auto* d = static_cast<QQuickRectanglePrivate*>(QQuickItemPrivate::get(this));
    auto* quickGradient = d->gradient.isQObject() ? qobject_cast<QQuickGradient*>(d->gradient.toQObject()) : nullptr;
    const bool software = window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // Straight corners are one piece already, and a named preset gradient is left to Qt.
    const bool ownNode = software && d->radius > 0 && (quickGradient || d->gradient.isUndefined());
    const bool hadOwnNode = old && old->type() == QSGNode::RenderNodeType;
    if (!ownNode) {
        if (hadOwnNode) {
            delete old;
            old = nullptr;
        }
        return QQuickRectangle::updatePaintNode(old, data);
    }

    Look look;
    look.size = size();
    look.fill = d->color;
    if (quickGradient) {
        look.stops = quickGradient->gradientStops();
        for (auto& stop : look.stops)
            stop.first = std::clamp<qreal>(stop.first, 0, 1);
        look.vertical = quickGradient->orientation() == QQuickGradient::Vertical;
    }
    if (d->pen && d->pen->isValid()) {
        look.penWidth = d->pen->width();
        if (d->pen->pixelAligned()) {
            const qreal ratio = window()->effectiveDevicePixelRatio();
            look.penWidth = qRound(look.penWidth * ratio) / ratio;
        }
        look.penColor = d->pen->color();
    }
    look.radius = std::min({d->radius, look.size.width() / 2, look.size.height() / 2});
    look.antialiased = antialiasing();

    const bool blank = look.stops.isEmpty() && look.fill.alpha() == 0 && look.penWidth <= 0;
    if (look.size.isEmpty() || blank) {
        delete old;
        return nullptr;
    }
    OnePieceNode* node = hadOwnNode ? static_cast<OnePieceNode*>(old) : nullptr;
    if (!node) {
        delete old;
        node = new OnePieceNode;
    }
    node->Set(window(), std::move(look));
    return node;
}
