import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The page of a footer tab. Children go in the area between the title and the footer.
Panel {
    id: page

    property alias titleKey: title.key
    default property alias content: body.data

    anchors.fill: parent

    Heading {
        id: title
        objectName: "pageTitle"
        x: Theme.margin
        y: 190
        width: page.width - 2 * x
        height: 110
        size: Theme.title
        // A page of lists and tiles may have no room for a toast but this.
        opacity: clear.steppedAside ? 0 : 1

        Behavior on opacity {
            NumberAnimation { duration: 150 }
        }

        FontMaterialChanger {}
        KeepClearOfToasts {
            id: clear
            makesWay: true
        }
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: 36
        anchors.topMargin: title.text ? 310 : 200
        anchors.bottomMargin: 210
    }
}
