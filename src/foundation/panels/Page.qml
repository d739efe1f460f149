import QtQuick
import Pexaro.Foundation

// A full-screen window that slides in over the screen's background, with a back button (named <objectName>Back) and
// a title. Children go in the area below the title.
Panel {
    id: page

    property alias titleKey: title.key
    property alias title: title.text
    property alias closable: back.visible
    // Clear it to do the closing yourself in `onDismissed`.
    property bool closesItself: true
    default property alias content: body.data

    // The player pressed the back button.
    signal dismissed

    anchors.fill: parent

    // Taps on the page stop here, and end any typing.
    MouseArea {
        anchors.fill: parent
        onPressed: page.forceActiveFocus()
    }

    IconButton {
        id: back
        objectName: page.objectName + "Back"
        x: 32
        y: 36
        icon: "back"
        key: "Back"
        tone: Theme.orange
        onClicked: {
            if (page.closesItself)
                page.close();
            page.dismissed();
        }
    }

    Heading {
        id: title
        x: 180
        y: back.y
        width: page.width - 2 * x
        height: back.height
        size: Theme.title * 1.15
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 200
    }
}
