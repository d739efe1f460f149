import QtQuick
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// The main menu's settings, which drop in from above, and the windows that they lead to.
Item {
    id: root

    property string playerId

    signal dismissed

    function open() {
        panel.open();
    }

    anchors.fill: parent

    NativeShare {
        id: share
    }

    SettingsManager {
        id: settings
        settingsPanel: panel.animator
        languagePanel: languagePicker.animator
        accountSettingsPanel: account.animator
    }

    Scrim {
        visible: panel.animator.shown
    }

    Panel {
        id: panel
        objectName: "settings"
        anchors.fill: parent
        animator.isVerticalAnimation: true
        animator.closePoint: 5 * 940 // Five times the width of its window.
        animator.animationTime: 0.3

        // Built when it is first opened.
        Loader {
            anchors.fill: parent
            active: panel.openedOnce
            // A window that it leads to takes its place until it has gone, so that one title shows at a time.
            visible: !deletion.showing && !account.animator.shown && !languagePicker.animator.shown

            sourceComponent: Item {
                WindowFrame {
                    id: frame
                    anchors.centerIn: parent
                    titleKey: "Settings"
                    closable: true
                    closeName: "settingsClose"
                    onCloseClicked: {
                        settings.OnCloseBtnSettings();
                        root.dismissed();
                    }

                    ToggleRow { name: "musicToggle"; icon: "music"; key: "Music"; checked: settings.musicOn; onToggled: settings.ToggleMusic() }
                    ToggleRow { name: "soundToggle"; icon: "sound"; key: "Sound"; checked: settings.soundOn; onToggled: settings.ToggleSound() }

                    ToggleRow {
                        name: "vibrationToggle"
                        icon: "vibration"
                        key: "Vibration"
                        checked: settings.vibrationOn
                        onToggled: {
                            settings.ToggleVibration();
                            settings.VibrateOnSet();
                        }
                    }

                    ToggleRow {
                        name: "notificationToggle"
                        icon: "bell"
                        key: "Notifications"
                        checked: settings.notificationOn
                        onToggled: settings.ToggleNotification()
                    }

                    Grid {
                        columns: 2
                        spacing: Theme.gap
                        topPadding: 12

                        Link { objectName: "languageButton"; icon: "globe"; key: "Language"; tone: Theme.green; onClicked: settings.OnChangeLang() }
                        Link { objectName: "accountSettings"; icon: "person"; key: "Account"; tone: Theme.orange; onClicked: settings.onAccountSettingsClicked() }
                        Link { objectName: "feedbackLink"; icon: "chat"; key: "Feedback"; onClicked: settings.OnClickSendFeedback() }
                        Link { objectName: "privacyPolicyLink"; icon: "shield"; key: "Privacy"; onClicked: settings.OnclickPrivacyPolicy() }
                        Link { objectName: "aboutLink"; icon: "info"; key: "About us"; onClicked: settings.OnClickKelvoGames() }
                        Link { objectName: "moreGamesLink"; icon: "dice"; key: "More games"; onClicked: settings.MoreGames() }
                        Link { objectName: "shareApp"; icon: "share"; key: "Share"; tone: Theme.purple; visible: share.sharesApp; onClicked: share.ShareNativeText() }
                    }

                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16

                        Label { key: "Player ID"; color: Theme.softInk }
                        Label { objectName: "playerId"; text: root.playerId }
                    }
                }
            }
        }
    }

    LanguagePicker {
        id: languagePicker
    }

    Dialog {
        id: account
        objectName: "account"
        titleKey: "Account"
        frameWidth: 800

        // Built when it is first opened.
        Loader {
            width: parent.width
            active: account.openedOnce

            sourceComponent: Column {
                spacing: Theme.gap

                Paragraph {
                    key: "Deleting your account erases your progress for good."
                }

                Button {
                    objectName: "deleteAccount"
                    width: parent.width
                    icon: "trash"
                    key: "Delete account"
                    tone: Theme.red
                    onClicked: {
                        settings.onAccountSettingsClosed();
                        deletion.open();
                    }
                }
            }
        }
    }

    DeleteAccountPanel {
        id: deletion
    }

    component Link: Button {
        width: 410
        size: Theme.body
    }
}
