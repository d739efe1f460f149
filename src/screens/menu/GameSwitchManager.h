#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/match/MatchEnums.h"
#include "screens/menu/SwitchModePanel.h"

/// Switches the classic window between snakes and ladders and Ludo, and announces it on `MenuEvents`.
class GameSwitchManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsLudo MEMBER _showsLudo NOTIFY changed)
    /// Shown for a moment while the window turns to the other game.
    Q_PROPERTY(SwitchModePanel* modeSwitchPanel MEMBER modeSwitchPanel)
public:
    /// To the other game. The pictures follow a second later.
    Q_INVOKABLE void SwitchMode();
    void SwitchModeWithGameName(EGameName gameName);

    /// Shows a game; Adventure leaves the pictures as they are.
    void HandleGameNameUpdated(EGameName gameName);
    void UpdateCurrentGameMode();
    void StartAnimating();

    /// Writes the game to the menu's record and to the current one, which online play may have replaced.
    static void SelectGame(EGameName gameName);

signals:
    void changed();

protected:
    void OnStart() override { UpdateCurrentGameMode(); }

    QPointer<SwitchModePanel> modeSwitchPanel;

private:
    void OnGameModeChangeRequested(const QString& name) const;
    void ShowSwitchPanel(bool shown) const;

    bool _showsLudo = true;
};
