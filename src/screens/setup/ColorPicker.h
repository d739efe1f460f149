#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/match/CurrentGame.h"
#include "foundation/match/PlayerDetailsManager.h"

/// Picks the colour of the player's own seat.
class ColorPicker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// An `EPlayerColor`.
    Q_PROPERTY(int colorIndex MEMBER ColorIndex NOTIFY changed)
public:
    Q_INVOKABLE void PickColor(int color) {
        ColorIndex = color;
        emit changed();
        CheckColor();
    }

    /// Applies the choice. A match on one device ignores it, and seats green and red first.
    Q_INVOKABLE void CheckColor() {
        const auto data = PlayerDetailsManager::PlayerData();
        if (data->gameMode == EGameMode::Local) {
            data->playerInfos.at(0).playerColor = EPlayerColor::Green;
            data->playerInfos.at(1).playerColor = EPlayerColor::Red;
        } else {
            data->playerInfos.at(0).playerColor = static_cast<EPlayerColor>(ColorIndex);
        }
        PlayerDataHandler::SetPlayerData(data);
    }

signals:
    void changed();

protected:
    void OnStart() override {
        if (!CurrentGame::IsThisGameScene(EGameName::SnakeClassic) && !CurrentGame::IsThisAdventureScene())
            CheckColor();
    }

private:
    int ColorIndex = 0;
};
