import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Covers the menu while the player has to wait: a spinner, and the text with dots that come and go.
Scrim {
    id: screen

    property string key
    // Set from the first time that it shows on: its content waits for that.
    property bool shownOnce

    onVisibleChanged: if (visible) shownOnce = true
    Component.onCompleted: if (visible) shownOnce = true

    Loader {
        anchors.fill: parent
        active: screen.shownOnce

        sourceComponent: Item {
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
                objectName: screen.objectName + "Text"
                x: 2 * Theme.margin
                y: spinner.y + spinner.height + Theme.margin
                width: parent.width - 2 * x
                key: screen.key
            }
        }
    }
}
