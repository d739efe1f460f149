import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A one-line text input. A tap selects what is in it, so that typing replaces it.
TextInput {
    id: field

    property alias placeholderKey: placeholder.key
    property alias size: placeholder.size
    property alias icon: glyph.name

    width: 600
    height: Theme.touch
    leftPadding: icon ? 104 : 30
    rightPadding: 30
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    maximumLength: 40
    font: placeholder.font
    color: readOnly ? Theme.softInk : Theme.ink
    selectionColor: Theme.highlight
    selectedTextColor: Theme.ink
    activeFocusOnPress: !readOnly
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholder.text
    onActiveFocusChanged: if (activeFocus) Qt.callLater(selectAll)
    onAccepted: focus = false

    RoundRect {
        z: -1
        anchors.fill: parent
        radius: 28
        color: field.readOnly ? Theme.paperShade : Theme.white
        border.width: 5
        border.color: field.activeFocus ? Theme.blue : Theme.paperShade
    }

    Icon {
        id: glyph
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        size: 54
        tint: Theme.grey
    }

    Label {
        id: placeholder
        anchors.fill: parent
        anchors.leftMargin: field.leftPadding
        anchors.rightMargin: field.rightPadding
        visible: !field.text && !field.preeditText
        color: Theme.grey
        horizontalAlignment: field.horizontalAlignment
    }
}
