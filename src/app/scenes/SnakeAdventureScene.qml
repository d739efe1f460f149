import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Dice
import Pexaro.Match
import Pexaro.Screens

// Scene 5: snakes and ladders on the illustrated map.
Item {
    MatchCore {}

    CameraProvider {
        mainCamera: camera
    }

    // Fits the board across, with a little room, however the view is shaped.
    CameraRatioAdjuster {
        cameraToAdjust: camera
        allowedWidth: 5.4
    }

    CharacterStore {}

    WorldCamera {
        id: camera
        anchors.fill: parent
        center: board.centre

        AdventureBoardView { id: board }
    }

    Item {
        id: pawnButtons

        PawnInteractPanel { pawnButtonPanel: pawnButtons }
    }

    AdventurePawnArranger {}
    AdventureModeFinishPosHandler {}

    Component {
        id: playerSeat

        AdventureSeat { seat: AdvPlayer { pawnInteractButtonTemplate: CharacterButton {} } }
    }

    PlayerProvider {
        humanAPlayerTemplate: playerSeat
        botTemplate: AdventureSeat { seat: AdventureBot { botDiceRollTime: 0.8; pawnInteractionTime: 0.8 } }
        newtworkAPlayerTemplate: playerSeat
    }

    Dice {
        // The seats fill the foot of the screen and the map the rest: the developer's tools go to the top, and the
        // sliders under the roll buttons, into the sky over the castle, where no path runs.
        favourLowerPlace: Qt.point(0, -1640)
        cellsApart: true
        debugRollsAtTop: true

        SnakesDiceChooser {}
    }

    MatchOverlay {
        pingOnTop: true
        cellsApart: true
        pauseButton.x: width - pauseButton.width - Theme.gap
        pauseButton.y: Theme.gap
    }

    DialogLayer {}

    // Last, so that everything else has started when it announces the seats.
    GameMaster {}
}
