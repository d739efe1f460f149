import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Chooses the stake of a public match.
SetupSection {
    readonly property alias holder: stake

    key: "Stake"

    BetAmountHolder { id: stake }

    Deferred {
        sourceComponent: Row {
            spacing: 28

            IconButton {
                objectName: "stakeDown"
                icon: "minus"
                key: "Lower stake"
                enabled: stake.canDecrease
                onClicked: stake.DecreaseBet()
            }

            Well {
                width: 440
                height: Theme.touch

                Picture { x: 20; y: 15; width: 100; height: 100; art: "currency/coin" }

                Label {
                    objectName: "stake"
                    anchors { fill: parent; leftMargin: 110; rightMargin: Theme.gap }
                    text: stake.betAmountText
                    size: Theme.title
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            IconButton {
                objectName: "stakeUp"
                icon: "plus"
                key: "Raise stake"
                enabled: stake.canIncrease
                onClicked: stake.IncreaseBet()
            }
        }
    }
}
