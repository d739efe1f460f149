import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Dice

// Scene 3: snakes and ladders on the numbered board.
Item {
    MatchCore {}

    Picture {
        anchors.fill: parent
        source: board.skin?.bg ?? ""
    }

    WorldCamera {
        anchors.fill: parent
        center: Qt.vector3d(0, 4.6, 0)

        ClassicBoardView { id: board }
    }

    ClassicPawnArranger {}

    PlayerProvider {
        humanAPlayerTemplate: ClassicSeatView { seat: ClassicPlayer {} }
        botTemplate: ClassicSeatView { seat: ClassicPlayer {} }
        newtworkAPlayerTemplate: ClassicSeatView { seat: ClassicPlayer {} }
    }

    Dice {
        SnakesDiceChooser {}
    }

    DialogLayer {}

    // Last, so that everything else has started when it announces the seats.
    GameMaster {}
}
