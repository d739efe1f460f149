#include "dice/view/DieCube.h"

#include "engine/view/Viewport.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

struct Face {
    int value;
    QVector3D normal;
    QVector3D up;
    QVector3D angles; ///< Turn it to the viewer, upright.
};

const std::array<Face, 6> cubeFaces{{
    {1, {0, -1, 0}, {0, 0, 1}, {270, 270, 270}},
    {2, {-1, 0, 0}, {0, 0, 1}, {270, 0, 270}},
    {3, {0, 1, 0}, {0, 0, 1}, {270, 0, 0}},
    {4, {1, 0, 0}, {0, 0, 1}, {270, 0, 90}},
    {5, {0, 0, 1}, {1, 0, 0}, {180, 0, 270}},
    {6, {0, 0, -1}, {-1, 0, 0}, {0, 0, 270}},
}};

// The strip holds the star, the six values and a blank face.
constexpr int starCell = 0;
constexpr int blankCell = 7;

/// Keeps the cube sharp while it swells.
constexpr double oversampling = 1.5;

// In half widths of the cube. The sprite sheets and shop pictures are drawn to the same measures.
constexpr double itemSize = 1 / 0.28;
constexpr float edgeRadius = 0.28f;
constexpr float outlineWidth = 0.06f;
constexpr float faceHalfWidth = 0.82f;
constexpr float faceDistance = 0.97f;

/// From a little above and to the right, so that a cube at rest still looks solid.
const QQuaternion viewTilt = QQuaternion::fromAxisAndAngle(1, 0, 0, -13) * QQuaternion::fromAxisAndAngle(0, 1, 0, 13);
const QVector3D lightDirection(-0.25f, 0.45f, -0.86f);
const QColor ink(0x35, 0x20, 0x4f);

QPointF Project(QVector3D point) {
    return {point.x(), -point.y()};
}

QVector3D RightOf(const Face& face) {
    return QVector3D::crossProduct(face.normal, face.up);
}

bool IsVisible(const Face& face, QQuaternion view) {
    return (view * face.normal).z() < -0.05f;
}

/// A look's strip of faces, drawn at least `height` pixels high (up to the height it is drawn to): a face is never
/// shown larger than that, and the strip at its full size would take a megabyte for a die a few dozen pixels wide.
/// A strip is drawn again only for a larger die than any before.
QImage FacesOf(const QString& look, int height) {
    static QHash<QString, QImage> strips;
    QImage& strip = strips[look];
    if (strip.isNull() || strip.height() < height) {
        QImageReader reader(":/assets/art/dice/" + look + "-faces.svg");
        const QSize full = reader.size();
        if (full.height() > height && height > 0)
            reader.setScaledSize(QSize(qCeil(double(full.width()) * height / full.height()), height));
        if (const QImage drawn = reader.read(); !drawn.isNull() && drawn.height() > strip.height())
            strip = drawn;
    }
    return strip;
}

QColor OutlineOf(QColor body) {
    const auto darken = [](int part, int inkPart) { return static_cast<int>(std::lerp(part, inkPart, 0.72)); };
    return {darken(body.red(), ink.red()), darken(body.green(), ink.green()), darken(body.blue(), ink.blue())};
}

/// The convex outline of points, in order around it.
QPolygonF HullOf(std::vector<QPointF> points) {
    std::ranges::sort(points, [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    const auto turn = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QPolygonF hull;
    for (int pass = 0; pass < 2; ++pass) {
        const qsizetype start = hull.size();
        for (const QPointF point : points) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 1e-9)
                hull.removeLast();
            hull.append(point);
        }
        hull.removeLast(); // The first point of the other half.
        std::ranges::reverse(points);
    }
    return hull;
}

/// A rounded cube is a smaller sharp one, grown in every direction; so is its silhouette. Grown, the outline of the
/// sharp cube's visible faces runs straight along each side and round each corner, and is filled as one polygon:
/// far cheaper than stroking every face with a wide round pen, which draws the same shape.
void PaintSilhouette(QPainter& painter, QQuaternion view, QColor color, float growth) {
    std::vector<QPointF> corners;
    for (const Face& face : cubeFaces) {
        if (!IsVisible(face, view))
            continue;
        for (const auto& [x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            corners.push_back(Project(view * (face.normal + x * RightOf(face) + y * face.up) * (1 - edgeRadius)));
    }
    const QPolygonF hull = HullOf(std::move(corners));
    if (hull.size() < 3)
        return;
    constexpr double step = std::numbers::pi / 32;
    QPointF middle;
    for (const QPointF corner : hull)
        middle += corner / double(hull.size());
    // The direction away from the middle, square to the side that starts at `from`.
    const auto outward = [&](qsizetype from) {
        const QPointF start = hull[from];
        const QPointF along = hull[(from + 1) % hull.size()] - start;
        const QPointF square(-along.y(), along.x());
        const bool inward = QPointF::dotProduct(square, start + along / 2 - middle) < 0;
        return std::atan2(square.y(), square.x()) + (inward ? std::numbers::pi : 0);
    };
    QPolygonF outline;
    for (qsizetype corner = 0; corner < hull.size(); ++corner) {
        const double from = outward((corner + hull.size() - 1) % hull.size());
        const double sweep = std::remainder(outward(corner) - from, 2 * std::numbers::pi);
        const int steps = 1 + int(std::abs(sweep) / step);
        for (int part = 0; part <= steps; ++part) {
            const double angle = from + sweep * part / steps;
            outline.append(hull[corner] + growth * QPointF(std::cos(angle), std::sin(angle)));
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawConvexPolygon(outline);
}

void PaintFace(QPainter& painter, QQuaternion view, const Face& face, const QImage& strip, int cell) {
    const double half = strip.height() / 2.0;
    const QPointF right = Project(view * RightOf(face)) * faceHalfWidth / half;
    const QPointF down = Project(view * -face.up) * faceHalfWidth / half;
    const QPointF center = Project(view * face.normal) * faceDistance;
    QPainterPath plate;
    plate.addRoundedRect(2 * half * cell, 0, 2 * half, 2 * half, 0.3 * half, 0.3 * half);
    QColor shade = ink;
    shade.setAlphaF(0.5f * std::max(0.f, 0.8f - QVector3D::dotProduct(view * face.normal, lightDirection)));

    painter.save();
    painter.setTransform({right.x(), right.y(), down.x(), down.y(), center.x(), center.y()}, true);
    painter.translate(-plate.boundingRect().center());
    painter.fillPath(plate, strip);
    painter.fillPath(plate, shade);
    painter.restore();
}

} // namespace

DieCube::DieCube(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, changed, this, &QQuickItem::update);
    connect(this, &DieCube::pictureChanged, this, &QQuickItem::update);
    connect(Viewport::Instance(), &Viewport::pixelRatioChanged, this, &QQuickItem::update);
}

QVector3D DieCube::FaceAngles(int value) {
    return cubeFaces[std::clamp(value, 1, 6) - 1].angles;
}

int DieCube::ShownValue() const {
    return std::ranges::min(cubeFaces, {}, [this](const Face& face) { return (_orientation * face.normal).z(); }).value;
}

void DieCube::SetOrientation(QQuaternion orientation) {
    _orientation = orientation;
    emit pictureChanged();
}

void DieCube::SetMaterial(Material material) {
    if (std::exchange(_material, material) != material)
        emit pictureChanged();
}

// An image node, because the software renderer scales a QQuickPaintedItem without smoothing.
QSGNode* DieCube::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const int side = qCeil(width() * Viewport::Instance()->PixelRatio() * oversampling);
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(Paint(std::max(side, 1))));
    node->setSourceRect(QRectF({}, node->texture()->textureSize()));
    node->setFiltering(QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

QImage DieCube::Paint(int side) const {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A face spans twice its half width, of the item's measure across the picture; rounded up, so that a die that
    // grows a little does not draw its strip again.
    constexpr int step = 32;
    const int faceSide = qCeil(side * 2 * faceHalfWidth / itemSize);
    const QImage strip = FacesOf(_look, (faceSide + step - 1) / step * step);
    if (strip.isNull())
        return image;

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(side / 2.0, side / 2.0);
    painter.scale(side / itemSize, side / itemSize);

    const QQuaternion view = viewTilt * _orientation;
    const QColor body = strip.pixelColor(1, 1);
    PaintSilhouette(painter, view, OutlineOf(body), edgeRadius + outlineWidth);
    PaintSilhouette(painter, view, body, edgeRadius);
    for (const Face& face : cubeFaces) {
        const int cell = _material == Numbers ? face.value : _material == Stars ? starCell : blankCell;
        if (IsVisible(face, view))
            PaintFace(painter, view, face, strip, cell);
    }
    painter.end();
    return image;
}
