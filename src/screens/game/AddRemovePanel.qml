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
        confirmationPanel: confirmation.animator
        onConfirmed: panel.changed()
    }

    Dialog {
        id: window
        objectName: "addRemove"
        titleKey: "Players"
        opacity: animator.shown && seats.listShown ? 1 : 0
        onDismissed: panel.dismissed()

        Repeater {
            model: seats.rows

            ListRow {
                id: row

                required property int index
                required property var modelData
                readonly property string colorName: ["Red", "Green", "Yellow", "Blue"][index]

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
                    objectName: "colorOwner_" + row.colorName
                    x: 156
                    width: row.width - 2 * x
                    height: row.height
                    size: Theme.large
                    color: row.modelData.canAdd ? Theme.softInk : Theme.ink
                    text: row.modelData.canAdd ? Localization.text("Empty") : row.modelData.name
                }

                IconButton {
                    readonly property bool adds: row.modelData.canAdd

                    objectName: (adds ? "addPlayer_" : "removePlayer_") + row.colorName
                    x: row.width - width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: adds || row.modelData.showRemove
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
        dynamicValues: seats.confirmationValues
        onDeclined: seats.CLoseConfirmationPanel()
        onAccepted: seats.Confirm()
    }
}
