import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// One seat of a match on this device: who sits there, their name and their colour.
Card {
    id: card

    required property int seat
    required property LocalSelectionManager setup
    readonly property int type: setup.seatTypes[seat]
    readonly property bool empty: type === EPlayerType.Empty
    readonly property alias colors: colors

    width: parent.width
    height: 262

    ColorSelectorLocal {
        id: colors
        dataIndex: card.seat
    }

    // Built when the set-up is first opened.
    Deferred {
        anchors.fill: parent

        sourceComponent: Item {
            Tappable {
                id: typeButton
                objectName: "seatType_" + card.seat
                x: 20
                y: 22
                width: 240
                height: 228
                text: typeLabel.text
                onClicked: card.setup.TogglePlayerType(card.seat)

                Surface {
                    anchors.fill: parent
                    tone: card.empty ? Theme.grey : Theme.seatColors[colors.ColorOfButton(colors.tickedButton)] ?? Theme.grey
                    sunk: typeButton.containsPress

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 24
                        size: 116
                        name: ["person", "robot", "plus"][card.type]
                    }

                    Heading {
                        id: typeLabel
                        x: 12
                        y: 144
                        width: parent.width - 24
                        height: 52
                        size: 36
                        key: ["Human", "Computer", "Empty"][card.type]
                    }
                }
            }

            Field {
                objectName: "seatName_" + card.seat
                x: 284
                y: 20
                width: card.width - x - 20
                height: 108
                maximumLength: 14
                placeholderKey: "Name"
                readOnly: card.type !== EPlayerType.Human
                // An empty seat has no name, only its state, said in the player's language.
                text: card.empty ? Localization.text("Empty") : card.setup.seatNames[card.seat]
                onTextEdited: card.setup.EditName(card.seat, text)
            }

            Row {
                x: 292
                y: 130
                spacing: 20
                opacity: card.empty ? 0.3 : 1

                Repeater {
                    model: 4

                    ColorChoice {
                        required property int index

                        objectName: "seatColor_" + card.seat + "_" + index
                        size: 100
                        enabled: !card.empty
                        playerColor: colors.ColorOfButton(index)
                        selected: !card.empty && colors.tickedButton === index
                        onClicked: colors.SetBtnIndex(index)
                    }
                }
            }
        }
    }
}
