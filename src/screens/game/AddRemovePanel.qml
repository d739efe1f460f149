import QtQuick
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Screens

// The four colours of a running match: a free one can be joined, and a taken one given up.
Item {
    id: panel

    readonly property alias animator: window.animator

    // Closed without a change.
    signal dismissed
    signal changed

    function prepare() {
        seats.ShowPlayerAddRemovePanel();
    }

    function dismiss() {
        window.close();
        confirmation.close();
    }

    anchors.fill: parent

    PlayerAddRemoveSystem {
        id: seats
        onConfirmationRequested: {
            window.close();
            confirmation.open();
        }
    }

    Dialog {
        id: window
        objectName: "addRemove"
        titleKey: "Players"
        onDismissed: panel.dismissed()

        Repeater {
            model: seats.colors

            ListRow {
                id: row

                required property int index
                required property var modelData

                Surface {
                    x: Theme.gap
                    y: Theme.gap
                    width: 100
                    height: 112
                    radius: 50
                    tone: Theme.seatColors[row.index]

                    Icon {
                        anchors.centerIn: parent
                        name: "pawn"
                    }
                }

                Label {
                    objectName: "colorOwner_" + row.modelData.colorName
                    x: 156
                    width: row.width - 2 * x
                    height: row.height
                    size: Theme.large
                    color: row.modelData.showsAdd ? Theme.softInk : Theme.ink
                    text: row.modelData.showsAdd ? Localization.text("Empty") : row.modelData.name
                }

                IconButton {
                    readonly property bool adds: row.modelData.showsAdd

                    objectName: (adds ? "addPlayer_" : "removePlayer_") + row.modelData.colorName
                    x: row.width - width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: adds || row.modelData.showsRemove
                    enabled: adds || row.modelData.canRemove
                    size: 104
                    tone: adds ? Theme.green : Theme.red
                    icon: adds ? "person-add" : "person-remove"
                    key: adds ? "Add player" : "Remove player"
                    onClicked: adds ? seats.ShowAddConfirmation(row.index) : seats.ShowRemoveConfirmation(row.index)
                }
            }
        }
    }

    Question {
        id: confirmation
        objectName: "seatChange"
        titleKey: "Players"
        tone: Theme.purple
        key: seats.confirmationKey
        dynamicValues: ({ "color": Localization.text(seats.confirmationColor) })
        onDeclined: window.open()
        onAccepted: {
            seats.Confirm();
            panel.changed();
        }
    }
}
