#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/world/WorldObject.h"

#include <QEasingCurve>
#include <QPointer>

/// Something that leaves the stage when the match ends.
class AGameoverListener : public SceneComponent {
    Q_OBJECT
public:
    virtual void PlayGameoverAnimation() = 0;

protected:
    void OnCreate() override;
};

/// Slides the board away.
class GameoverBoardAnimator : public AGameoverListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* boardModel MEMBER _boardModel)
    /// In world units.
    Q_PROPERTY(QVector3D moveDir MEMBER _moveDir)
    Q_PROPERTY(double animateTime MEMBER _animateTime)
    Q_PROPERTY(double delayedTime MEMBER _delayedTime)
    Q_PROPERTY(int ease MEMBER _ease)
public:
    void PlayGameoverAnimation() override;

protected:
    void OnStart() override;

private:
    QQuickItem* _boardModel = nullptr;
    QVector3D _moveDir;
    QPointF _startPos;
    double _animateTime = 1;
    double _delayedTime = 0.5;
    int _ease = QEasingCurve::InBack;
};

/// Shrinks its seat to nothing.
class GameoverPlayerAnimator : public AGameoverListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double animateTime MEMBER _animateTime)
    Q_PROPERTY(int ease MEMBER _ease)
public:
    void PlayGameoverAnimation() override;

private:
    double _animateTime = 0.4;
    int _ease = QEasingCurve::InBack;
};

/// Hides the seats, and the controls that it is given, when the match ends.
class GameOverComponentDisabler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> componentsToDisable READ Components)

signals:
    /// For the scene to close the profile card.
    void stageCleared();

protected:
    void OnCreate() override;

private:
    QQmlListProperty<QQuickItem> Components() { return {this, &_componentsToDisable}; }
    void ClearStage();

    QList<QQuickItem*> _componentsToDisable;
};
