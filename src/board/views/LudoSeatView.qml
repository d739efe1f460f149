import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// A seat at the Ludo board; its pawns wait in its yard.
SeatView {
    id: view

    LudoBoardPositionProvider { diceSpawnPos: view.dieSpot }
}
