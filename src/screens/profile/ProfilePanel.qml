import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The player's own profile: avatar, name, record and the logins that are tied to the account.
Item {
    readonly property alias links: links.actions

    function open() {
        editor.TogglePanel();
    }

    anchors.fill: parent

    LoginEventHandler {}

    ProfileEditManager {
        id: editor
        animator: dialog.animator
    }

    PlayerStats_UI {
        id: stats
    }

    LoginUIUpdater {
        id: nameEditor
        profileName: nameField
    }

    Dialog {
        id: dialog
        objectName: "profile"
        titleKey: "Profile"

        // Built when the profile is first opened.
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            active: dialog.openedOnce

            sourceComponent: Tappable {
                objectName: "changeAvatar"
                width: 320
                height: width
                text: Localization.text("Choose avatar")
                onClicked: picker.open()

                OwnAvatar {
                    objectName: "profileAvatar"
                    size: parent.width
                }

                IconButton {
                    objectName: "editAvatar"
                    x: parent.width - 90
                    y: parent.height - height
                    size: 92
                    round: true
                    icon: "edit"
                    key: "Choose avatar"
                    onClicked: picker.open()
                }
            }
        }

        Field {
            id: nameField
            objectName: "profileName"
            width: parent.width
            height: Theme.touch
            size: Theme.large
            icon: "edit"
            placeholderKey: "Name"
            maximumLength: 24
            // Return, a tap elsewhere and closing the window all take the focus away.
            onActiveFocusChanged: {
                if (activeFocus)
                    return;
                focus = false;
                nameEditor.SaveName();
            }
        }

        // Built when the profile is first opened.
        Loader {
            width: parent.width
            active: dialog.openedOnce

            sourceComponent: Row {
                id: record

                readonly property real tileWidth: (parent.width - 2 * spacing) / 3

                spacing: Theme.gap
                bottomPadding: 12

                StatTile {
                    objectName: "ownGamesPlayed"
                    width: record.tileWidth
                    key: "Played"
                    text: stats.gamesPlayed
                }

                StatTile {
                    objectName: "ownGamesWon"
                    width: record.tileWidth
                    key: "Won"
                    text: stats.gamesWon
                }

                StatTile {
                    objectName: "ownWinRatio"
                    width: record.tileWidth
                    key: "Win ratio"
                    text: stats.winRatio
                }
            }
        }

        AccountLinks {
            id: links
            width: parent.width
            actions.avatarSelection: dialog.animator
        }
    }

    AvatarPicker {
        id: picker
    }
}
