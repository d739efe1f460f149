import QtQuick
import Pexaro.Foundation

// A full-screen window that slides in over the screen's background, with a back button (named <objectName>Back) and
// a title. Children go in the area below the title.
Panel {
    id: page

    property string titleKey
    // A literal title, in place of `titleKey`.
    property string title
    property bool closable: true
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

    // The back button and the title are made when the page is first in the window.
    Deferred {
        anchors.fill: parent

        sourceComponent: Item {
            IconButton {
                id: back
                objectName: page.objectName + "Back"
                x: 32
                y: 36
                visible: page.closable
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
                x: 180
                y: back.y
                width: page.width - 2 * x
                height: back.height
                size: Theme.title * 1.15
                key: page.titleKey
                text: page.title !== "" ? page.title : translated
            }
        }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 200
    }
}
