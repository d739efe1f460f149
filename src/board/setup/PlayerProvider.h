#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/match/CurrentGame.h"

#include <QQmlComponent>

/// The seat templates of a game scene.
class PlayerProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* humanAPlayerTemplate MEMBER _humanTemplate)
    Q_PROPERTY(QQmlComponent* botTemplate MEMBER _botTemplate)
    Q_PROPERTY(QQmlComponent* newtworkAPlayerTemplate MEMBER _networkTemplate)
public:
    /// An empty seat is made from the computer's template, so that it can be filled later.
    QQmlComponent* GetPlayerTemplate(EPlayerType type) const {
        if (CurrentGame::IsThisOnlineMode())
            return _networkTemplate;
        return type == EPlayerType::Human ? _humanTemplate : _botTemplate;
    }

private:
    QQmlComponent* _humanTemplate = nullptr;
    QQmlComponent* _botTemplate = nullptr;
    QQmlComponent* _networkTemplate = nullptr;
};
