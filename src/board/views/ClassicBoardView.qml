import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The numbered board with its snakes and ladders, and the four seat spots around it. Put it in a WorldCamera.
Item {
    id: view

    readonly property alias skin: board.skin
    readonly property var table: BoardTable.Of(EGameName.SnakeClassic)
    // For two players the board stands a row higher.
    readonly property bool raised: boardObject.localPosition.y > 4.5

    // The table's paths are in the artwork's units, from its top left.
    function toUnits(point) {
        return Qt.vector3d(point[0] / 100 - 5, 5 - point[1] / 100, 0);
    }

    // The middle of a cell in the board's own pixels: rows run up from cell 1, every other one from the right.
    function cellPoint(index) {
        const row = Math.floor((index - 1) / 10);
        const column = row % 2 === 0 ? (index - 1) % 10 : 9 - (index - 1) % 10;
        return Qt.point((column - 4.5) * 100, (4.5 - row) * 100);
    }

    // In front of the pawns that stand, so that a cell's number stays legible however many share the cell; a pawn
    // under way and the die still pass in front. It follows the board when the board slides away.
    Item {
        id: numbers
        parent: view.parent
        z: 24000
        x: view.x + boardObject.x
        y: view.y + boardObject.y
        visible: view.visible
        opacity: view.opacity
    }

    SeatSpot { id: bottomLeft; localPosition: Qt.vector3d(-2.7, -2.75, 0) }
    SeatSpot { id: bottomRight; localPosition: Qt.vector3d(2.7, -2.75, 0); yaw: 180 }
    SeatSpot { id: topRight; localPosition: Qt.vector3d(2.7, 13.05, 0); yaw: 180 }
    SeatSpot { id: topLeft; localPosition: Qt.vector3d(-2.7, 13.05, 0) }
    SeatSpot { id: bottomMiddle; localPosition: Qt.vector3d(0, -2.75, 0) }
    SeatSpot { id: topMiddle; localPosition: Qt.vector3d(0, 13.05, 0) }

    WorldObject {
        id: boardObject
        localPosition: Qt.vector3d(0, 4.5, 0)

        ClassicBoard {
            id: board
            safePos: view.table.safe
            playerSpawnPos: [bottomLeft, bottomRight, topRight, topLeft]
            lowerCenter: bottomMiddle
            upperCenter: topMiddle
            boardStartLoc: Qt.vector2d(-4.5, 0)
            boardTilesParent: tiles
            rewardingMovers: ladders
            unRewardingMovers: snakes

            boardTileTemplate: WorldObject {
                id: cell

                BoardTile { id: tile }

                Picture {
                    anchors.centerIn: parent
                    width: 100
                    height: 100
                    source: tile.sprite
                }

                // Above the snakes and ladders, on a faint chip in the cell's own contrast: it barely shows on a
                // bare cell and keeps the number legible where a snake's head or a ladder crosses it.
                RoundRect {
                    readonly property bool lightText: number.color.hslLightness > 0.6

                    parent: numbers
                    z: 0
                    x: number.x - 6
                    y: number.y + 1
                    width: number.implicitWidth + 12
                    height: number.implicitHeight - 2
                    radius: height / 2
                    color: lightText ? Qt.rgba(0.17, 0.11, 0.39, 0.26) : Qt.rgba(1, 0.97, 0.9, 0.72)
                }

                Text {
                    id: number
                    parent: numbers
                    z: 1
                    x: cell.x - 40
                    y: cell.y - 48
                    text: tile.boardIndex
                    color: tile.textColor
                    style: Text.Outline
                    styleColor: color.hslLightness > 0.6 ? Theme.ink : Theme.white
                    font { family: "Quicksand"; bold: true; pixelSize: 29 }
                }
            }
        }

        Picture { x: -540; y: -528; width: 1080; height: 1100; source: board.skin?.boardShadow ?? "" }
        Picture { x: -528; y: -528; width: 1056; height: 1072; source: board.skin?.tileBase ?? "" }
        Item { id: tiles }
        Item { id: glows }
        Picture {
            objectName: "board"
            x: -500
            y: -500
            width: 1000
            height: 1000
            source: board.skin?.snakeAndLadderVisual ?? ""
        }

        Item {
            id: ladders

            Repeater {
                model: view.table.ladders

                Item {
                    id: ladder
                    required property var modelData
                    readonly property point footPoint: view.cellPoint(modelData.from)
                    readonly property point topPoint: view.cellPoint(modelData.to)
                    readonly property real rise: topPoint.y - footPoint.y
                    readonly property real run: topPoint.x - footPoint.x

                    Ladder { startPos: ladder.modelData.from; endPos: ladder.modelData.to }
                    MarkerHighlighter { id: marker }

                    // Behind the ladder's art, so that the ladder itself seems to shine.
                    RoundRect {
                        objectName: "ladderGlow_" + ladder.modelData.from
                        parent: glows
                        visible: marker.shown
                        width: Math.hypot(ladder.run, ladder.rise) + height
                        height: 90
                        radius: height / 2
                        x: (ladder.footPoint.x + ladder.topPoint.x - width) / 2
                        y: (ladder.footPoint.y + ladder.topPoint.y - height) / 2
                        rotation: Math.atan2(ladder.rise, ladder.run) * 180 / Math.PI
                        color: Theme.yellow

                        SequentialAnimation on opacity {
                            running: marker.shown
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.45; to: 0.9; duration: 500; easing.type: Easing.InOutSine }
                            NumberAnimation { from: 0.9; to: 0.45; duration: 500; easing.type: Easing.InOutSine }
                        }
                    }
                }
            }
        }

        Item {
            id: snakes

            Repeater {
                model: view.table.snakes

                Item {
                    id: snake
                    required property var modelData

                    Snake { startPos: snake.modelData.from; endPos: snake.modelData.to; pathParent: snake }

                    Repeater {
                        model: snake.modelData.path
                        WorldObject {
                            required property var modelData
                            localPosition: view.toUnits(modelData)
                        }
                    }
                }
            }
        }
    }
}
