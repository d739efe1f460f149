#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/tween/Tweens.h"

/// Turns its item once every two seconds. It rests while the item is hidden or disabled, as in a closed panel.
class LoadingImagehandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreate() override { connect(Item(), &QQuickItem::enabledChanged, this, &LoadingImagehandler::OnEnable); }

    void OnEnable() override {
        _turning.Kill();
        if (!IsActive() || !Item()->isEnabled())
            return;
        _turning =
            Tweens::Rotate(Item(), Item()->rotation() + 360, 2).SetEase(QEasingCurve::Linear).SetLoops(Tween::endless);
    }

    void OnDisable() override { _turning.Kill(); }

private:
    Tween _turning;
};
