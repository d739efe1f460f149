import QtQuick
import Pexaro.Foundation

// A light plate with a lip, for content.
Rectangle {
    id: card

    property color edge: Theme.paperShade

    radius: Theme.radius
    color: Theme.white

    Rectangle {
        y: 8
        z: -1
        width: card.width
        height: card.height
        radius: card.radius
        color: card.edge
    }
}
