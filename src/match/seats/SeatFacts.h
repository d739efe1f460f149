#pragma once

// The components that tell a seat's card what to show. Each sits on a seat or on an item inside it.

#include "board/seats/APlayer.h"
#include "board/seats/IProgressCalculator.h"
#include "services/pictures/Sprite.h"

namespace NewSystem::PlayerProgressCalculator {

/// How far the seat's pawns have come, in percent.
class PlayerProgressCalculator : public SceneComponent, public IProgressCalculator {
    Q_OBJECT
    QML_ELEMENT
public:
    void CalculateCurrentProgress();
    float GetCurrentProgress() override;

signals:
    void ProgressUpdateEvent(float progress);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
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
