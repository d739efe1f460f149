import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Covers the menu while the player has to wait: a spinner, and the text with dots that come and go.
Scrim {
    property string key

    Surface {
        x: Theme.margin
        y: spinner.y - 2 * Theme.margin
        width: parent.width - 2 * x
        height: label.y + label.height + 2 * Theme.margin - y
        radius: Theme.windowRadius
        tone: Theme.night
    }

    Spinner {
        id: spinner
        anchors.centerIn: parent
    }

    LoadingHeading {
        id: label
        objectName: parent.objectName + "Text"
        x: 2 * Theme.margin
        y: spinner.y + spinner.height + Theme.margin
        width: parent.width - 2 * x
        key: parent.key
    }
}
