import QtQuick
import Pexaro.Foundation

// A button that shows only an icon; `key` names it for assistive tools. The face may be smaller than the touch area.
Tappable {
    id: button

    property alias icon: glyph.name
    property string key
    property color tone: Theme.blue
    property real size: 116
    property bool round
    // Shows a wait in place of the icon.
    property bool busy

    implicitWidth: Math.max(Theme.touch, size)
    implicitHeight: implicitWidth
    text: Localization.text(key)

    Surface {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 4
        width: button.size
        height: button.size + 14
        radius: button.round ? width / 2 : width * 0.3
        tone: button.enabled ? button.tone : Theme.grey
        sunk: button.containsPress

        Icon {
            id: glyph
            anchors.centerIn: parent
            visible: !button.busy
            size: button.size * 0.58
        }

        Loader {
            anchors.centerIn: parent
            active: button.busy

            sourceComponent: Spinner {
                size: button.size * 0.58
                tint: Theme.white
            }
        }
    }
}
