import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The look of a flat pawn. Declare its kind inside it, and pass that as `pawn`.
WorldObject {
    id: root

    required property APawn pawn
    required property PawnData pictures
    property alias startScale: marker.startPosScale
    property alias markedScale: marker.defaultScale
    readonly property alias renderer: renderer
    readonly property Component ripple: Ripple {}

    objectName: pawn.controlName
    enabled: marker.selectable
    hitRadius: 0.75

    Accessible.role: Accessible.Button
    Accessible.name: Localization.text("Pawn")

    SpriteVisualLoader { id: look; pawnData: root.pictures }
    ScaleAnimationHighlighter { id: marker; scaleObj: renderer }
    ClassicPawnStateHolder {}
    PawnEmojiSpawnPointProvider {}
    PlayerParticleEffectPlayer { homeParticle: burst }

    Item {
        id: renderer

        // A gold ring with a dark edge, wide enough to show around the pawn's foot on any cell or home.
        RoundRect {
            id: ring
            x: -54
            y: -14
            width: 108
            height: 62
            radius: 31
            visible: marker.selectable
            color: "#59fff0b3"
            border.width: 5
            border.color: Theme.ink

            RoundRect {
                anchors.fill: parent
                anchors.margins: 5
                radius: height / 2
                color: "transparent"
                border.width: 8
                border.color: "#ffc61a"
            }

            SequentialAnimation on opacity {
                running: ring.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.55; duration: 280; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1; duration: 280; easing.type: Easing.InQuad }
            }
        }

        Picture {
            id: sprite
            property real bounce

            x: -40
            y: -72 - (ring.visible ? bounce : 0)
            width: 80
            height: 110
            oversample: 1.2
            source: look.sprite

            SequentialAnimation on bounce {
                running: ring.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 16; duration: 280; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 280; easing.type: Easing.InQuad }
            }
        }
    }

    Loader {
        id: burst
        visible: false
        active: visible
        sourceComponent: HomeBurst {}
    }
}
