import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A chunky coloured slab: a lit face on a dark lip, over a shadow. Children sit on the face and sink with it.
RoundRect {
    id: surface

    property color tone: Theme.blue
    property bool sunk
    default property alias content: face.data

    radius: Theme.radius
    color: Theme.shadow

    RoundRect {
        y: face.y
        width: parent.width
        height: parent.height - y - 6
        radius: surface.radius
        color: Theme.shaded(surface.tone)
    }

    RoundRect {
        id: face
        y: surface.sunk ? Theme.lip - 3 : 0
        width: parent.width
        height: parent.height - Theme.lip - 6
        radius: surface.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint(surface.tone, "#b0ffffff") }
            GradientStop { position: 8 / Math.max(face.height, 16); color: Theme.lit(surface.tone) }
            GradientStop { position: 0.75; color: surface.tone }
        }
    }
}
