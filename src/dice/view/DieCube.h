#pragma once

#include <QQuaternion>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// A rounded cube with six pictured faces, in the middle of an item that has room for it in any orientation.
///
/// Its space has x to the right, y up and the viewer on -z. It is painted rather than built of transformed items,
/// which keeps its edges round and smooth on every renderer.
class DieCube : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Names the strip of faces, assets/art/dice/<look>-faces.svg.
    Q_PROPERTY(QString look MEMBER _look NOTIFY pictureChanged)
    Q_PROPERTY(Material material READ CurrentMaterial WRITE SetMaterial NOTIFY pictureChanged)
    /// The orientation in degrees: about z, then x, then y.
    Q_PROPERTY(QVector3D angles READ Angles WRITE SetAngles NOTIFY pictureChanged)
public:
    /// What the faces carry.
    enum Material { Numbers, Stars, Blank };
    Q_ENUM(Material)

    explicit DieCube(QQuickItem* parent = nullptr);

    /// The angles that turn a value to the viewer.
    Q_INVOKABLE static QVector3D FaceAngles(int value);
    /// The value that faces the viewer most directly.
    int ShownValue() const;

    QQuaternion Orientation() const { return _orientation; }
    void SetOrientation(QQuaternion orientation);
    QVector3D Angles() const { return _orientation.toEulerAngles(); }
    void SetAngles(QVector3D angles) { SetOrientation(QQuaternion::fromEulerAngles(angles)); }
    /// Turns the cube further, in its own space.
    void Rotate(QQuaternion turn) { SetOrientation((_orientation * turn).normalized()); }

    Material CurrentMaterial() const { return _material; }
    void SetMaterial(Material material);

signals:
    void pictureChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    QImage Paint(int side) const;

    QString _look;
    Material _material = Numbers;
    QQuaternion _orientation;
};
