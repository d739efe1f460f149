import QtQuick
import Pexaro.Foundation
import Pexaro.Engine

// A face that pops up over a pawn for a moment.
WorldObject {
    id: reaction

    property string face

    objectName: "reaction_" + face
    z: 31000

    DisableAfterTime {
        activeTime: 1.5
        shouldDestroy: true
    }

    Picture {
        anchors.centerIn: parent
        width: 110
        height: width
        art: "emoji/" + reaction.face

        NumberAnimation on scale {
            from: 0
            to: 1
            duration: 350
            easing.type: Easing.OutBack
        }
    }
}
