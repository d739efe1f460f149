import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Dice

// Scene 4: Ludo.
Item {
    MatchCore {}

    Picture {
        anchors.fill: parent
        source: board.skin?.bg ?? ""
    }

    WorldCamera {
        anchors.fill: parent
        center: Qt.vector3d(0, -0.6, 0)
        viewWidth: 15.8

        LudoBoardView { id: board }
    }

    LudoPawnArranger {}

    PlayerProvider {
        humanAPlayerTemplate: LudoSeatView { seat: LudoPlayer {} }
        botTemplate: LudoSeatView { seat: LudoPlayer {} }
        newtworkAPlayerTemplate: LudoSeatView { seat: LudoPlayer {} }
    }

    Dice {
        LudoDiceChooser {}
    }

    DialogLayer {}

    // Last, so that everything else has started when it announces the seats.
    GameMaster {}
}
