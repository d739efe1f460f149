import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Picks how many pawns each seat has. The choices are named <objectName>_<count>.
SetupSection {
    id: picker

    property int count
    property int most: 4

    signal picked(int count)

    key: "Pawns"

    Repeater {
        model: picker.most

        Choice {
            required property int index

            objectName: picker.objectName + "_" + (index + 1)
            text: index + 1
            size: Theme.title
            selected: picker.count === index + 1
            onClicked: picker.picked(index + 1)
        }
    }
}
