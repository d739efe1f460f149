import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The settings of a running match and the ways on from there. An offline match waits while they are open.
Item {
    id: menu

    readonly property alias manager: settings

    function open() {
        settings.OnSettingsPressed();
        settings.pauseGame();
    }

    // Gives the board back to the players.
    function resume() {
        settings.OnCloseSettingsPressed();
        settings.resumeGame();
    }

    // The match has ended under the menu.
    function dismiss() {
        settings.OnCloseSettingsPressed();
        exitQuestion.close();
        players.dismiss();
    }

    anchors.fill: parent

    InGameUISettingManager {
        id: settings
        settingsWindow: window.animator
        addRemovePlayerWindow: players.animator
        confirmPanel: exitQuestion.animator
    }

    SceneLoaderUI {
        id: scenes
    }

    Dialog {
        id: window
        objectName: "pauseMenu"
        titleKey: settings.online ? "Settings" : "Paused"
        closesItself: false
        onDismissed: menu.resume()
        onBackdropClicked: {
            if (!settings.backdropInteractable || !isOpen)
                return;
            settings.onBackDropClick();
            menu.resume();
        }

        // Built when the menu is first opened.
        Loader {
            width: parent.width
            active: window.openedOnce

            sourceComponent: Column {
                spacing: Theme.gap

                ToggleRow {
                    name: "matchSound"
                    icon: "sound"
                    key: "Sound"
                    checked: settings.soundOn
                    onToggled: settings.ToggleSound()
                }

                ToggleRow {
                    name: "matchMusic"
                    icon: "music"
                    key: "Music"
                    checked: settings.musicOn
                    onToggled: settings.ToggleMusic()
                }

                ToggleRow {
                    name: "matchVibration"
                    icon: "vibration"
                    key: "Vibration"
                    checked: settings.vibrationOn
                    onToggled: {
                        settings.ToggleVibration();
                        settings.VibrateOnSet();
                    }
                }

                ToggleRow {
                    name: "matchUndo"
                    visible: settings.online
                    icon: "undo"
                    key: "Dice undo"
                    checked: settings.undoOn
                    onToggled: settings.ToggleUndoDice()
                }

                SettingRow {
                    visible: !settings.online
                    icon: "speed"
                    key: "Speed"

                    Slider {
                        objectName: "gameSpeed"
                        width: 440
                        key: "Speed"
                        from: 0.5
                        to: 0.9
                        value: settings.gameSpeed
                        onMoved: speed => settings.SetGameSpeed(speed)
                    }
                }

                Button {
                    objectName: "addRemovePlayers"
                    width: parent.width
                    visible: settings.canRearrange
                    icon: "person-add"
                    key: "Add or remove players"
                    onClicked: {
                        window.close();
                        players.prepare();
                        settings.OpenAddRemove();
                    }
                }

                Button {
                    objectName: "skipTutorial"
                    width: parent.width
                    visible: settings.canSkipTutorial
                    icon: "next"
                    key: "Skip tutorial"
                    onClicked: scenes.QuitGame()
                }

                Row {
                    spacing: Theme.gap

                    Button {
                        id: restart
                        objectName: "restartMatch"
                        width: (resumeButton.width - Theme.gap) / 2
                        visible: settings.canRearrange
                        tone: Theme.orange
                        icon: "restart"
                        key: "Restart"
                        onClicked: scenes.RestartGameOffline()
                    }

                    Button {
                        objectName: "exitMatch"
                        width: settings.canRearrange ? restart.width : resumeButton.width
                        tone: Theme.red
                        icon: "exit"
                        key: "Exit"
                        onClicked: settings.ExitGame()
                    }
                }

                Button {
                    id: resumeButton
                    objectName: "resumeMatch"
                    width: parent.width
                    tone: Theme.green
                    icon: "play"
                    key: "Resume"
                    onClicked: menu.resume()
                }
            }
        }
    }

    AddRemovePanel {
        id: players
        onDismissed: menu.resume()
        onChanged: settings.OnAddRemoveClosePressed()
    }

    Question {
        id: exitQuestion
        objectName: "exit"
        titleKey: "Exit"
        tone: Theme.red
        key: settings.online ? "exit_online" : "exit_offline"
        onAccepted: scenes.QuitGame()
        onDeclined: menu.resume()
    }
}
