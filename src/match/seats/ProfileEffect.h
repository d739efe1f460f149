#pragma once

#include "board/seats/APlayer.h"

#include <QEasingCurve>

namespace NewSystem::Player::ProfileEffect {

/// A way of drawing the eye to a seat's card.
class IProfileEffect {
public:
    virtual ~IProfileEffect() = default;
    virtual void EnableProfileEffect(bool enable) = 0;
};

/// Runs an item's opacity down and up again.
class ProfileFlashEffect : public SceneComponent, public IProfileEffect {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER _canvasGroup)
    /// The opacity at the far end of a swing.
    Q_PROPERTY(double dimmest MEMBER _dimmest)
    /// Swings a second.
    Q_PROPERTY(double animateSpeed MEMBER _animateSpeed)
    Q_PROPERTY(bool allowAlphaChange MEMBER _allowAlphaChange)
    Q_PROPERTY(bool loop MEMBER _loop)
    /// Between a switch on and a switch off, for what should show only while it flashes.
    Q_PROPERTY(bool isActive READ IsActive NOTIFY activeChanged)
public:
    void EnableProfileEffect(bool enable) override;
    void ResetFlashEffect();
    bool IsActive() const { return _isActive; }

signals:
    void activeChanged();

protected:
    void OnCreate() override { SetFrameUpdates(false); }
    void OnFrame() override;

private:
    QPointer<QQuickItem> _canvasGroup;
    QEasingCurve _curve{QEasingCurve::InOutSine};
    double _dimmest = 0.45;
    double _animateSpeed = 2;
    double _phase = 0;
    int _direction = 1;
    bool _isActive = false;
    bool _allowAlphaChange = true;
    bool _loop = true;
};

/// Plays the effect beside it while the first seat may roll, and passes on a tap on the card.
class PlayerProfileEffectHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enableProfileEffect MEMBER _enableProfileEffect)
    /// The seat that it serves on an adventure map; elsewhere it serves the seat that it is inside.
    Q_PROPERTY(int playerIndex MEMBER _playerIndex)
public:
    Q_INVOKABLE void ShowProfileView();

protected:
    void OnStart() override;

private:
    void Serve(APlayer* seat);

    QPointer<APlayer> _player;
    int _playerIndex = 0;
    bool _enableProfileEffect = true;
};

/// A seat's component that can open the profile card of its online player.
class IProfileOpener {
public:
    virtual ~IProfileOpener() = default;
    virtual void OpenPlayerProfile() = 0;
};

} // namespace NewSystem::Player::ProfileEffect

using NewSystem::Player::ProfileEffect::IProfileOpener;
using NewSystem::Player::ProfileEffect::PlayerProfileEffectHandler;
using NewSystem::Player::ProfileEffect::ProfileFlashEffect;
