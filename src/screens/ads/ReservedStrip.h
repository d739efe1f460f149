#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/scene/SceneManager.h"
#include "engine/view/Viewport.h"

/// While its item is shown at an edge of the screen, scenes are shrunk so that the item covers none of their controls.
class ReservedStrip : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool atTop MEMBER _atTop)
protected:
    void OnEnable() override {
        _scenes = SceneManager::SceneLayer();
        _scenes->setTransformOrigin(_atTop ? QQuickItem::Bottom : QQuickItem::Top);
        _scenes->setScale(1 - Item()->height() / Viewport::height);
    }

    void OnDisable() override {
        if (_scenes)
            _scenes->setScale(1);
    }

private:
    QPointer<QQuickItem> _scenes;
    bool _atTop = false;
};
