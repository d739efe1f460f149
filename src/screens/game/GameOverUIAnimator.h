#pragma once

#include "engine/scene/SceneComponent.h"

/// Another way to bring in a result: the players climb a ladder one by one, then ribbons and two snakes frame them.
class GameOverUIAnimator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* ladderGroup MEMBER _ladderGroup)
    Q_PROPERTY(QList<QQuickItem*> playerHolders MEMBER _playerHolders)
    /// Where each holder ends up, upwards from its laid-out place.
    Q_PROPERTY(QList<qreal> endValuesHolder MEMBER _endValuesHolder)
    Q_PROPERTY(int numberOfPlayers MEMBER _numberOfPlayers)
    Q_PROPERTY(QList<QQuickItem*> ribbons MEMBER _ribbons)
    Q_PROPERTY(QList<QQuickItem*> snakes MEMBER _snakes)
    Q_PROPERTY(QQuickItem* buttonGroup MEMBER _buttonGroup)
    Q_PROPERTY(QQuickItem* winnerTitle MEMBER _winnerTitle)
public:
    Q_INVOKABLE void StartAnimation() { StartRoutine(Animate()); }

private:
    Routine Animate();

    QList<QQuickItem*> _playerHolders;
    QList<QQuickItem*> _ribbons;
    QList<QQuickItem*> _snakes;
    QList<qreal> _endValuesHolder;
    QQuickItem* _ladderGroup = nullptr;
    QQuickItem* _buttonGroup = nullptr;
    QQuickItem* _winnerTitle = nullptr;
    int _numberOfPlayers = 0;
};
