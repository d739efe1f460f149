import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The adventure map with its cells, movers and seat spots. Put it in a WorldCamera whose centre is `centre`.
Item {
    id: view

    readonly property var table: BoardTable.Of(EGameName.SnakeAdventure)
    readonly property vector3d centre: toUnits([540, 960])

    // The table's points are in the artwork's units, from its top left. The start pad is the world's origin.
    function toUnits(point) {
        return Qt.vector3d((point[0] - table.start[0]) / 100, (table.start[1] - point[1]) / 100, 0);
    }

    component Marker: WorldObject {
        required property var modelData
    }

    AdventureBoard {
        use2dMap: true
        safePos: view.table.safe
        waypointsParent: cells
        homeSpotsParent: homeSpots
        finishPosForPawns: podium
        rewardingMovers: ladders
        unRewardingMovers: snakes
        playerSpawnPos: [bottomLeft, bottomRight, topRight, topLeft]
    }

    SeatSpot { id: bottomLeft; localPosition: view.toUnits([270, 1760]) }
    SeatSpot { id: bottomRight; localPosition: view.toUnits([810, 1760]); yaw: 180 }
    SeatSpot { id: topRight; localPosition: view.toUnits([810, 255]); yaw: 180 }
    SeatSpot { id: topLeft; localPosition: view.toUnits([270, 120]) }
    WorldObject { id: podium; localPosition: view.toUnits(view.table.finish) }

    Item {
        x: -view.table.start[0]
        y: -view.table.start[1]

        Picture { width: 1080; height: 1920; art: "adventure/map" }
        Picture { width: 1080; height: 1920; art: "adventure/movers" }
    }

    Item {
        id: cells

        // Each cell's label takes the cell's name, its number, one after another.
        TextinPlatform {}

        WorldObject {}

        Repeater {
            model: view.table.cells

            Marker {
                required property int index

                objectName: index + 1
                localPosition: view.toUnits(modelData)

                Text {
                    anchors.centerIn: parent
                    color: "#5a2d1e"
                    font { family: "Quicksand"; bold: true; pixelSize: 38 }
                }
            }
        }
    }

    // Two for each seat, around the start pad.
    Item {
        id: homeSpots

        Repeater {
            model: [[-0.5, 0.42], [0.36, 0.42], [-0.66, -0.5], [0.5, -0.5], [-0.08, -0.05], [0.76, -0.05], [-0.9, -0.05], [-0.08, -0.75]]

            Marker { localPosition: Qt.vector3d(modelData[0], modelData[1], 0) }
        }
    }

    Item {
        id: ladders

        Repeater {
            model: view.table.ladders

            Item {
                required property var modelData

                AdvLadder { startPos: modelData.from; endPos: modelData.to; moveSpeed: 1.5 }
            }
        }

        Repeater {
            model: view.table.jumps

            Item {
                id: jump

                required property var modelData

                JumpAndDash {
                    startPos: jump.modelData.from
                    endPos: jump.modelData.to
                    pathParent: jump
                    jumpReachLocation: view.toUnits(jump.modelData.landing)
                    jumpPower: 1
                    jumpDuration: 0.7
                    slideDuration: 0.7
                }

                Repeater {
                    model: jump.modelData.path

                    Marker { localPosition: view.toUnits(modelData) }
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

                AdvSnake {
                    startPos: snake.modelData.from
                    endPos: snake.modelData.to
                    pathParent: snake
                    snakeHeadPos: view.toUnits(snake.modelData.path[0])
                    duration: 1.2
                }

                Repeater {
                    model: snake.modelData.path

                    Marker { localPosition: view.toUnits(modelData) }
                }
            }
        }
    }
}
