import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// A list row with a player's picture and name, which opens their card. Its parts are named <part>_<player id>.
ListRow {
    id: row

    required property PlayerView player
    property string kind
    // The room that a kind of row keeps free for its own parts.
    property real leftRoom: 12
    property real rightRoom: Theme.gap
    // With a second line the name moves up.
    property bool twoLines
    readonly property alias textX: name.x

    function nameOf(part: string): string {
        return part + "_" + player.playerId;
    }

    height: 130

    Tappable {
        objectName: row.nameOf(row.kind)
        anchors.fill: parent
        text: row.player.name
        onClicked: row.player.OpenProfile()
    }

    PlayerAvatar {
        id: avatar
        x: row.leftRoom
        anchors.verticalCenter: parent.verticalCenter
        size: row.height * 0.9
        player: row.player
    }

    Label {
        id: name
        x: avatar.x + avatar.width + 20
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: row.twoLines ? -22 : 0
        width: row.width - x - row.rightRoom
        text: row.player.name
    }
}
