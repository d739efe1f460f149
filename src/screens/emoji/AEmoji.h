#pragma once

#include "engine/scene/SceneComponent.h"

#include <QEasingCurve>

class EmojiCameraProvider;

/// The popup of one emoji.
class AEmoji : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
public:
    virtual void Open() = 0;
    virtual void CLose() = 0;
    /// In the window's coordinates.
    virtual void SetEmojiPlayLocation(QPointF position) = 0;
    /// The seat's yaw, in degrees.
    virtual void SetEmojiBackgroundRotation(float rotation) = 0;

signals:
    void onEmojiPlayComplete();
};

/// A popup that grows, stays for a while, shrinks and destroys itself.
class EmojiWithAnimation : public AEmoji {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int ease MEMBER ease)
    Q_PROPERTY(double effectActiveTime MEMBER effectActiveTime)
    Q_PROPERTY(float backgroundRotation MEMBER _backgroundRotation NOTIFY backgroundRotationChanged)
public:
    void Open() override;
    void CLose() override;
    void SetEmojiPlayLocation(QPointF position) override;
    void SetEmojiBackgroundRotation(float rotation) override;

    int ease = QEasingCurve::OutBack;
    double effectActiveTime = 2;

signals:
    void backgroundRotationChanged();

private:
    Routine Play();

    QPointer<EmojiCameraProvider> _emojiCameraProvider;
    float _backgroundRotation = 0;
};
