import QtQuick
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Match
import Pexaro.Screens

// A seat on an adventure map, with its card and the roll button under its die.
SeatView {
    id: view

    AdventurePositionProvider { diceSpawnPos: view.dieSpot }
    PlayerProgressCalculator {}
    AutoInteractionHandler {}
    GameoverPlayerAnimator {}
    PlayerProfileDataHolder {}
    EmojiSpawnPositionProvider { emojiSpawnPos: view.card }
    EmoteReceiver { player: view.seat }
    EffectSpawnLocationProvider { spawnLoc: view.card }
    PlayerInfoUI {}

    SeatCard {
        id: card
        parent: view.card
        seat: view.seat

        AdventurePlayerInfoShower { playerInformationShowerUI: card.info }
    }

    MouseArea {
        objectName: "diceButton_" + view.seat.turnIndex
        parent: view.dieSpot
        anchors.centerIn: parent
        width: 170
        height: 170
        enabled: view.seat instanceof AdvPlayer
        Accessible.role: Accessible.Button
        Accessible.name: Localization.text("Roll the dice")
        onClicked: view.seat.CheckDiceInteractionUsingButton()
    }
}
