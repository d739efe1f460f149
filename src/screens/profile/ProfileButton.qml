import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The player's avatar and name, as the way to the own profile.
Tappable {
    objectName: "profileButton"
    implicitWidth: 480
    implicitHeight: 150
    text: Localization.text("Profile")

    ProfileNameUpdater_UI {
        id: own
    }

    Well {
        anchors.fill: parent
        anchors.margins: 28
        radius: height / 2
        dark: true
    }

    OwnAvatar {
        id: avatar
        objectName: "playerAvatar"
        size: parent.height
    }

    Label {
        objectName: "playerName"
        x: avatar.width + 12
        width: parent.width - x - Theme.margin
        height: parent.height
        text: own.name || Localization.text(own.loggingIn ? "Logging in" : "Guest")
        color: Theme.white
    }
}
