import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The pawn of an adventure map: a character on a disc of its seat's colour.
Turntable {
    id: body

    // Shown when the seat has chosen no other.
    property alias character: look.characterScriptable
    readonly property alias selectable: marker.selectable
    readonly property string text: look.characterScriptable?.itemName ?? ""

    objectName: pawn.controlName.replace("pawn", "character")
    // What is lower on the screen stands in front.
    z: 1000 + y / 2

    AdventurePawn { id: pawn; pawnModel: model; highlightObj: ring }
    AdventureStateHolder {}
    AdventureVisualLoader { id: look; playerSpawnLoc: stand }
    AdventureHighlight { id: marker; highlight: ring }
    PlayerAnimationHandler { animator: motion }
    HitEffectSimulator { animator: hit }
    PlayerParticleEffectPlayer { homeParticle: burst }

    StateAnimator {
        id: motion
        state: "Idle"
        states: ({
            Idle: {},
            Blink: { duration: 0.15, next: "Idle" },
            Move: { duration: 0.45, loop: true },
            Climb: { duration: 0.4, loop: true },
            Fall: { duration: 0.4, loop: true }
        })
    }

    StateAnimator {
        id: hit

        readonly property int direction: state === "Rotate" ? 1 : state === "ReverseRotate" ? -1 : 0

        state: "Still"
        states: ({ Still: {}, Rotate: { duration: 1.2, next: "Still" }, ReverseRotate: { duration: 0.6, next: "Still" } })
    }

    WorldObject {
        id: ring
        // Under its own character, or between the map and all characters when it is left on a cell.
        z: parent === body ? -1 : 1
        visible: false

        RoundRect {
            x: -width / 2
            y: 14 - height / 2
            width: 124
            height: 72
            radius: 36
            color: "#8cffffff"
            border.width: 8
            border.color: marker.isLocalSeat ? Theme.yellow : Theme.purple

            SequentialAnimation on scale {
                running: ring.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 1.18; duration: 350; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1; duration: 350; easing.type: Easing.InQuad }
            }
        }
    }

    RoundRect {
        x: -width / 2
        y: 14 - height / 2
        width: 84
        height: 38
        radius: 19
        color: Theme.seatColors[pawn.colorIndex] ?? Theme.grey
        border.width: 4
        border.color: Theme.white
    }

    Turntable {
        id: model

        Item {
            id: stand

            readonly property real heading: body.yaw + model.yaw + 720 * hit.direction * hit.progress
            // A column of the pose sheet.
            readonly property int pose: {
                const beat = frames => frames[Math.floor(motion.progress * frames.length) % frames.length];
                if (hit.direction)
                    return 6;
                switch (motion.state) {
                case "Move":
                    return beat([2, 0, 3, 0]);
                case "Climb":
                case "Fall":
                    return beat([4, 5]);
                case "Blink":
                    return 1;
                }
                return 0;
            }

            y: 18 - (motion.state === "Move" ? 8 * Math.abs(Math.sin(2 * Math.PI * motion.progress)) : 0)
        }
    }

    Loader {
        id: burst
        visible: false
        active: visible
        sourceComponent: HomeBurst {}
    }
}
