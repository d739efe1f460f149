import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The Home page of the adventure window.
Panel {
    id: group

    required property MainMenuAnimatonManager animations
    readonly property alias buttons: buttons
    property bool classicEnabled: true

    objectName: "AdventureGroup"
    anchors.fill: parent

    AdventureGroupButtonsManager {
        id: buttons
    }

    // Built when the window is first shown.
    Deferred {
        anchors.fill: parent

        sourceComponent: Item {
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 320
                width: 945
                height: 540
                art: "logos/adventure"
            }

            ModeGrid {
                buttons: group.buttons
                animations: group.animations
                buttonType: MainMenuButton.AdventureBtn
                prefix: "adventure"
            }

            WindowButton {
                objectName: "classicWindowButton"
                enabled: group.classicEnabled
                key: "Classic Games"
                art: "menu/ludo"
                tone: Theme.blue
                onClicked: group.buttons.SwitchToClassic()
            }
        }
    }
}
