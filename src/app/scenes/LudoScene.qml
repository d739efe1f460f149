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

    MatchOverlay {
        id: overlay
    }

    // Room for a developer's console button at the right edge: offline in the corner right of the roll buttons, under
    // the seats; online, where the undo button has that corner, in the one above the seats.
    Item {
        x: parent.width - width + 30
        y: overlay.settings.online ? 0 : parent.height - height
        width: Theme.touch
        height: Theme.touch

        ConsoleButtonRoom {}
    }

    DialogLayer {}

    // Last, so that everything else has started when it announces the seats.
    GameMaster {}
}
