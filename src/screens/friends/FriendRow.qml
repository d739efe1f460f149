import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// A friend or a request, with the buttons that fit. An `invitable` row offers to invite a friend who is online,
// and shows a spinner in place of the button while `inviting`.
PlayerRow {
    id: row

    property alias entry: view.entry
    property bool invitable
    property bool inviting

    signal invited(string playerId)

    player: view
    kind: "friend"
    rightRoom: actions.width + Theme.gap
    twoLines: view.isFriend

    FriendListView {
        id: view
    }

    Row {
        x: row.textX
        // Under the name, which sits just above the middle.
        y: row.height / 2 + 5
        visible: view.isFriend
        spacing: 12

        RoundRect {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: width
            radius: width / 2
            color: view.presenceOnline ? Theme.green : Theme.grey
        }

        Label {
            objectName: row.nameOf("presence")
            size: Theme.small
            color: Theme.softInk
            key: view.presence
        }
    }

    Row {
        id: actions
        x: row.width - width - 12
        height: row.height

        Item {
            objectName: row.nameOf("favorite")
            width: 100
            height: parent.height
            visible: view.isFavorite
            Accessible.role: Accessible.Graphic
            Accessible.name: Localization.text(view.fav)

            Icon {
                anchors.centerIn: parent
                name: "star"
                tint: Theme.yellow
            }
        }

        Button {
            objectName: row.nameOf("invite")
            anchors.verticalCenter: parent.verticalCenter
            width: 240
            // As tall as the faces of the icon buttons beside it, so that it and its shadow stay inside the row.
            height: 102
            visible: row.invitable && view.canInvite && !row.inviting
            size: Theme.body
            key: "Invite"
            tone: Theme.green
            onClicked: row.invited(view.playerId)
        }

        Spinner {
            objectName: row.nameOf("inviting")
            anchors.verticalCenter: parent.verticalCenter
            visible: row.invitable && row.inviting
            size: 80
            tint: Theme.purple
        }

        IconButton {
            objectName: row.nameOf("cancel")
            enabled: !view.inProgress
            visible: view.canCancel
            size: 88
            icon: "undo"
            key: "Cancel Request"
            tone: Theme.orange
            onClicked: view.HandleCancelButtonClicked()
        }

        IconButton {
            objectName: row.nameOf("reject")
            enabled: !view.inProgress
            visible: view.canAnswer
            size: 88
            icon: "close"
            key: "Reject"
            tone: Theme.red
            onClicked: view.HandleRejectButtonClicked()
        }

        IconButton {
            objectName: row.nameOf("accept")
            enabled: !view.inProgress
            visible: view.canAnswer
            size: 88
            icon: "check"
            key: "Accept"
            tone: Theme.green
            onClicked: view.HandleAcceptButtonClicked()
        }
    }
}
