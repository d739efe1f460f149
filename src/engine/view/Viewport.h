#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

/// The design size, and how large it is on screen.
class Viewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int width MEMBER width CONSTANT)
    Q_PROPERTY(int height MEMBER height CONSTANT)
    /// Device pixels per design unit.
    Q_PROPERTY(double pixelRatio READ PixelRatio NOTIFY pixelRatioChanged)
public:
    static constexpr int width = 1080;
    static constexpr int height = 1920;

    static Viewport* Instance();
    static Viewport* create(QQmlEngine*, QJSEngine*);

    double PixelRatio() const { return _pixelRatio; }
    void SetPixelRatio(double ratio);

signals:
    void pixelRatioChanged();

private:
    Viewport() = default;

    double _pixelRatio = 0.5;
};
