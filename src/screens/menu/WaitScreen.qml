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

    Heading {
        id: label
        objectName: parent.objectName + "Text"
        x: 2 * Theme.margin
        y: spinner.y + spinner.height + Theme.margin
        width: parent.width - 2 * x
        key: parent.key

        // Beside the centred text rather than in it, so that the text stays still as they change.
        Heading {
            x: (label.width + label.contentWidth) / 2
            width: 2 * label.font.pixelSize
            fontSizeMode: Text.FixedSize
            horizontalAlignment: Text.AlignLeft
            text: dots.text.startsWith(label.text) ? dots.text.slice(label.text.length) : ""
            Accessible.ignored: true

            LoadingText {
                id: dots
                loadingString: label.text
            }
        }
    }
}
