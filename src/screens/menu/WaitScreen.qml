import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Covers the menu while the player has to wait.
Scrim {
    property alias key: label.key

    Spinner {
        id: spinner
        anchors.centerIn: parent
    }

    Heading {
        id: label
        objectName: parent.objectName + "Text"
        x: Theme.margin
        y: spinner.y + spinner.height + Theme.margin
        width: parent.width - 2 * x
    }
}
