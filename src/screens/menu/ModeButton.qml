import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// A big picture button that picks a way to play.
Tappable {
    id: button

    property alias key: label.key
    property alias art: picture.art
    property alias tone: surface.tone

    width: 468
    height: 290
    text: label.text

    // The picture hops when the menu changes its game.
    StateAnimator {
        id: hop
        states: ({ Hop: { duration: 0.35 } })
    }

    GameButton {
        animName: "Hop"
        animator: hop
    }

    Surface {
        id: surface
        anchors.fill: parent
        radius: 52
        sunk: button.containsPress

        RoundRect {
            anchors.centerIn: picture
            width: 164
            height: 164
            radius: 82
            color: Theme.white
            opacity: 0.25
        }

        Picture {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 180
            height: 180
            scale: 1 + 0.2 * Math.sin(Math.PI * hop.progress)
        }

        Heading {
            id: label
            x: Theme.gap
            y: 190
            width: parent.width - 2 * x
            height: 70

            // Its shadow follows the game that the menu shows.
            ThemedFontMaterial {}
        }
    }
}
