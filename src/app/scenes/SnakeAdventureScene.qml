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

    CharacterStore {}

    WorldCamera {
        anchors.fill: parent
        center: board.centre

        AdventureBoardView { id: board }
    }

    Item {
        id: pawnButtons

        PawnInteractPanel { pawnButtonPanel: pawnButtons }
    }

    AdventurePawnArranger {}

    PlayerProvider {
        humanAPlayerTemplate: AdventureSeat {
            seat: AdvPlayer { pawnInteractButtonTemplate: CharacterButton {} }
        }
        botTemplate: AdventureSeat { seat: AdventureBot { botDiceRollTime: 0.8; pawnInteractionTime: 0.8 } }
        newtworkAPlayerTemplate: humanAPlayerTemplate
    }

    Dice {
        SnakesDiceChooser {}
    }

    MatchOverlay {}

    DialogLayer {}

    // Last, so that everything else has started when it announces the seats.
    GameMaster {}
}
