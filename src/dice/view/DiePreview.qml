import QtQuick
import Pexaro.Engine
import Pexaro.Dice

// A die on display: it turns and turns, and hops when it is tapped.
MouseArea {
    id: preview

    // The identifier of a dice item, such as "ruby.dice".
    required property string identifier

    objectName: "diePreview"
    implicitWidth: 360
    implicitHeight: 360
    Accessible.role: Accessible.Graphic
    Accessible.name: identifier
    onClicked: player.PlayAnimation()

    StateAnimator {
        id: hop
        states: ({ Play: { duration: 0.45 } })
    }

    DiceAnimationPlayer {
        id: player
        animator: hop
    }

    DiceAutoRollHighlighter {
        objToRotate: cube
        rotateSpeed: 180
        spinsWhenShown: true
    }

    DieCube {
        id: cube
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.15 * height * Math.sin(Math.PI * hop.progress)
        width: Math.min(preview.width, preview.height)
        height: width
        look: preview.identifier.split(".")[0]
    }
}
