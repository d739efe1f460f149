#pragma once

#include <private/qquickrectangle_p.h>

#include <QtQml/qqmlregistration.h>

/// A `Rectangle` whose rounded outline holds together at any scale. On the software renderer Qt assembles a rounded
/// rectangle from corner pictures and straight strips, whose edges round to different pixels under a fractional scale
/// and leave thin lines inside the shape; this one paints the whole shape as one path there instead, and keeps a
/// picture of a shape that is painted again unchanged, so that a repaint under something moving only copies it. Every
/// other renderer draws it exactly as a `Rectangle`.
class RoundRect : public QQuickRectangle {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RoundRect(QQuickItem* parent = nullptr) : QQuickRectangle(parent) {}

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
};
