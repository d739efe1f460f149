import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Dice
import Pexaro.Match
import Pexaro.Screens

// Scene 3: snakes and ladders on the numbered board.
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

    Picture {
        anchors.fill: parent
        source: board.skin?.bg ?? ""
    }

    WorldCamera {
        id: camera
        anchors.fill: parent
        center: Qt.vector3d(0, 4.6, 0)

        ClassicBoardView { id: board }
    }

    ClassicPawnArranger {}

    PlayerProvider {
        humanAPlayerTemplate: ClassicSeat { seat: ClassicPlayer {} }
        botTemplate: ClassicSeat { seat: SimpleBot { botDiceRollTime: 0.8; pawnInteractionTime: 0.8 } }
        newtworkAPlayerTemplate: ClassicSeat { seat: ClassicPlayer {} }
    }

    Dice {
        // Under the upper seats' pawns, the nearest free place for the lower seats.
        favourUpperPlace: Qt.point(0, 290)

        SnakesDiceChooser {}
    }

    GameoverBoardAnimator {
        boardModel: board
        moveDir: Qt.vector3d(0, -26, 0)
    }

    MatchOverlay {
        id: overlay
    }

    // Room for a developer's console button at an edge: offline in the corner right of the roll buttons, under the
    // seats. Online the undo button has that corner: with two players, whose board stands higher, the upper left
    // corner is free; with more, the right edge between the upper seats' pawns and the board.
    Item {
        x: overlay.settings.online && board.raised ? -30 : parent.width - width + 30
        y: !overlay.settings.online ? parent.height - height : board.raised ? 0 : 340
        width: Theme.touch
        height: Theme.touch

        ConsoleButtonRoom {}
    }

    DialogLayer {}

    // Last, so that everything else has started when it announces the seats.
    GameMaster {}
}
