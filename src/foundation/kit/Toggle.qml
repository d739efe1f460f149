import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// An on/off switch. It only shows `checked`: change the state behind it in `onClicked`.
Tappable {
    id: toggle

    property bool checked
    property string key

    implicitWidth: 170
    implicitHeight: Theme.touch
    text: Localization.text(key)
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    RoundRect {
        anchors.centerIn: parent
        width: 160
        height: 84
        radius: 42
        color: toggle.checked ? Theme.green : Theme.grey
        border.width: 5
        border.color: Theme.shaded(color)

        Card {
            x: toggle.checked ? 84 : 10
            y: 6
            width: 66
            height: 64
            radius: 32
            edge: Theme.shadow

            Behavior on x { NumberAnimation { duration: 110 } }
        }
    }
}
