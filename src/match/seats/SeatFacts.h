#pragma once

// The components that tell a seat's card what to show. Each sits on a seat or on an item inside it.

#include "board/seats/APlayer.h"
#include "board/seats/IProgressCalculator.h"
#include "board/turns/ITurnHandler.h"
#include "engine/scene/IEventRegistrationHandler.h"
#include "services/pictures/Sprite.h"

class GameStateManager;

namespace NewSystem::PlayerProgressCalculator {

/// How far the seat's pawns have come, in percent.
class PlayerProgressCalculator : public SceneComponent, public IProgressCalculator, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
public:
    void CalculateCurrentProgress();
    float GetCurrentProgress() override;

    /// Turn ends and snapshots, after which the pawns stand elsewhere.
    void RegisterEvents() override;
    void UnRegisterEvents() override;

signals:
    void ProgressUpdateEvent(float progress);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { UnRegisterEvents(); }

private:
    QPointer<ITurnHandler> _turnHandler;
    QPointer<GameStateManager> _gameStates;
    float _currenProgress = 0;
};

/// The name to show for the seat.
class PlayerNameProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void GetProfileName(Callback<QString> onName) const;
};

/// The picture to show for the seat.
class PlayerProfileImageProvider : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void GetPlayerImage(Callback<Sprite> onImage) const;

    /// The board's stock portrait of a person or of the computer.
    static Sprite OfflineImage(bool isHuman);
};

} // namespace NewSystem::PlayerProgressCalculator

using NewSystem::PlayerProgressCalculator::PlayerNameProvider;
using NewSystem::PlayerProgressCalculator::PlayerProfileImageProvider;
using ProgressCalculator = NewSystem::PlayerProgressCalculator::PlayerProgressCalculator;
