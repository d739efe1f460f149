import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The Home page of the adventure window.
Panel {
    readonly property alias buttons: buttons
    property alias classicEnabled: classic.enabled

    objectName: "AdventureGroup"
    anchors.fill: parent

    AdventureGroupButtonsManager {
        id: buttons
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 320
        width: 945
        height: 540
        art: "logos/adventure"
    }

    ModeGrid {
        buttons: buttons
        prefix: "adventure"
    }

    WindowButton {
        id: classic
        objectName: "classicWindowButton"
        key: "Classic Games"
        art: "menu/ludo"
        tone: Theme.blue
        onClicked: buttons.SwitchToClassic()
    }
}
