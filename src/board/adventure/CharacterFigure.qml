import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// One frame of a character's pose sheet, standing on this item's origin. It takes its pose from the pawn that it is in.
Item {
    id: figure

    required property string sheet
    readonly property int frame: 150
    // 0 right, 1 front, 2 left, 3 back.
    readonly property int side: ((Math.round(parent.heading / 90) % 4) + 4) % 4

    Item {
        x: -width / 2
        y: -height * 244 / 256
        width: figure.frame
        height: figure.frame
        clip: true
        transform: Scale {
            origin.x: figure.frame / 2
            xScale: figure.side === 2 ? -1 : 1
        }

        Picture {
            x: -figure.frame * figure.parent.pose
            y: -figure.frame * [1, 0, 1, 2][figure.side]
            width: figure.frame * 7
            height: figure.frame * 3
            art: figure.sheet
        }
    }
}
