#include "engine/view/RoundRect.h"

#include <algorithm>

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
};

// Paints the rectangle with the software renderer's painter, in one go.
class OnePieceNode : public QSGRenderNode {
public:
    void Set(QQuickWindow* window, Look look) {
        _window = window;
        _look = std::move(look);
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
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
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
