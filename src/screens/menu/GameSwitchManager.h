#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/match/MatchEnums.h"

/// Switches the classic window between snakes and ladders and Ludo, and announces it on `MenuEvents`.
class GameSwitchManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsLudo MEMBER _showsLudo NOTIFY changed)
    /// The "changing" panel covers the menu.
    Q_PROPERTY(bool switching MEMBER _switching NOTIFY changed)
    /// The localisation key of that panel's text.
    Q_PROPERTY(QString switchText MEMBER _switchText NOTIFY changed)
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

private:
    void OnGameModeChangeRequested(const QString& name) { _switchText = "Changing to " + name; }

    bool _showsLudo = true;
    bool _switching = false;
    QString _switchText;
};
