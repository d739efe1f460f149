import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A light plate with a lip, for content.
RoundRect {
    id: card

    property color edge: Theme.paperShade

    radius: Theme.radius
    color: Theme.white

    RoundRect {
        y: 8
        z: -1
        width: card.width
        height: card.height
        radius: card.radius
        color: card.edge
    }
}
