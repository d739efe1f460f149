#pragma once

#include "engine/scene/SceneComponent.h"

/// Where the emoji popups of a game scene go on screen. When a scene has several, the last one made wins.
class EmojiCameraProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Popups are made in it, in the window's coordinates.
    Q_PROPERTY(QQuickItem* emojiSpawnParent MEMBER emojiSpawnParent)
public:
    static EmojiCameraProvider* Instance() { return _instance; }

    QPointer<QQuickItem> emojiSpawnParent;

protected:
    void OnCreate() override { _instance = this; }

private:
    static inline QPointer<EmojiCameraProvider> _instance;
};
