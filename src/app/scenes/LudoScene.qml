import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Dice
import Pexaro.Match
import Pexaro.Screens

// Scene 4: Ludo.
Item {
    MatchCore {}

    CameraProvider {
        mainCamera: camera
    }

    // Fits the board and its seats across, however the view is shaped.
    CameraRatioAdjuster {
        cameraToAdjust: camera
        allowedWidth: 7.9
    }

    Picture {
        anchors.fill: parent
        source: board.skin?.bg ?? ""
    }

    WorldCamera {
        id: camera
        anchors.fill: parent
        center: Qt.vector3d(0, -0.6, 0)

        LudoBoardView { id: board }
    }

    LudoPawnArranger {}

    PlayerProvider {
        humanAPlayerTemplate: LudoSeat { seat: LudoPlayer {} }
        botTemplate: LudoSeat { seat: LudoBot {} }
        newtworkAPlayerTemplate: LudoSeat { seat: LudoPlayer {} }
    }

    Dice {
        LudoDiceChooser {}

        // The older capture tuning: fetched, checked and kept for the capture check.
        MConfig {
            isTestMode: false
        }
    }

    GameoverBoardAnimator {
        boardModel: board
        moveDir: Qt.vector3d(0, -26, 0)
    }

    MatchOverlay {}

    DialogLayer {}

    // Last, so that everything else has started when it announces the seats.
    GameMaster {}
}
