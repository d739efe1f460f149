import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A labelled button, with an optional white `icon` or coloured `art` before the label. Grey while disabled.
Tappable {
    id: button

    property alias key: label.key
    property alias size: label.size
    property alias icon: glyph.name
    property string art
    property alias glyphSize: glyph.size
    property color tone: Theme.blue
    // Shows a wait in place of the label.
    property bool busy
    readonly property real glyphRoom: glyph.visible ? glyph.width + (text ? 16 : 0) : 0

    implicitWidth: Math.max(280, label.implicitWidth + glyphRoom + 2 * Theme.margin)
    implicitHeight: 140
    text: label.translated

    Surface {
        anchors.fill: parent
        tone: button.enabled ? button.tone : Theme.grey
        sunk: button.containsPress

        Icon {
            id: glyph
            x: label.x - button.glyphRoom
            anchors.verticalCenter: parent.verticalCenter
            visible: art !== "" && !button.busy
            size: button.size * 1.25
            art: button.art || (name ? "icons/" + name : "")
        }

        Heading {
            id: label
            x: (parent.width - width + button.glyphRoom) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - button.glyphRoom - 2 * Theme.gap)
            visible: !button.busy
            text: button.text
            shadowColor: Theme.shaded(button.enabled ? button.tone : Theme.grey)
        }

        Loader {
            anchors.centerIn: parent
            active: button.busy

            sourceComponent: Spinner {
                objectName: button.objectName ? button.objectName + "Busy" : ""
                size: Math.min(96, button.height * 0.6)
                tint: Theme.white
            }
        }
    }
}
