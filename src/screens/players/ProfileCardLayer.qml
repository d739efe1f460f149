import QtQuick
import Pexaro.Screens

// Where players' cards appear. A scene puts it over everything that opens one.
Item {
    readonly property alias animator: loader.animator

    anchors.fill: parent

    ProfileViewLoader {
        id: loader

        cardTemplate: ProfileCard {
            view: anyPlayer

            ProfileView { id: anyPlayer }
        }

        friendsCardTemplate: ProfileCard {
            view: listedPlayer

            FriendsProfileView { id: listedPlayer }
        }
    }
}
