#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/world/WorldCamera.h"

/// Zooms a camera out as far as its shape needs for the board to fit.
class CameraRatioAdjuster : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double allowedWidth MEMBER allowedWidth)
    Q_PROPERTY(WorldCamera* cameraToAdjust MEMBER cameraToAdjust)
    Q_PROPERTY(double minAllowedOrthographicsSize MEMBER minAllowedOrthographicsSize)
public:
    /// Half of the view's height in world units, for a view of that width to height.
    double OrthographicSize(double aspect) const {
        return std::max(minAllowedOrthographicsSize, allowedWidth / aspect);
    }

protected:
    /// A change of the view's shape refits it, so a still screen asks for no frames. It fits from its create hook
    /// on, so that what takes its size from the camera when the scene starts, such as the dice, sees the fit.
    void OnCreate() override {
        if (!cameraToAdjust)
            return;
        connect(cameraToAdjust, &QQuickItem::widthChanged, this, &CameraRatioAdjuster::Adjust);
        connect(cameraToAdjust, &QQuickItem::heightChanged, this, &CameraRatioAdjuster::Adjust);
        Adjust();
    }
    void OnStart() override { Adjust(); }

private:
    void Adjust() {
        if (!cameraToAdjust || cameraToAdjust->size().isEmpty())
            return;
        const double aspect = cameraToAdjust->width() / cameraToAdjust->height();
        cameraToAdjust->setProperty("viewWidth", 2 * OrthographicSize(aspect) * aspect);
    }

    double allowedWidth = 5;
    QPointer<WorldCamera> cameraToAdjust;
    double minAllowedOrthographicsSize = 9.1;
};

/// Lets components find the scene's camera.
class CameraProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldCamera* mainCamera MEMBER MainCamera)
public:
    WorldCamera* GetCamera() const { return MainCamera; }

    QPointer<WorldCamera> MainCamera;
};
