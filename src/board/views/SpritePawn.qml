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

        RoundRect {
            id: ring
            x: -46
            y: -8
            width: 92
            height: 52
            radius: 26
            visible: marker.selectable
            color: "#99ffffff"
            border.width: 6
            border.color: Theme.shaded(root.pawn.tint)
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
