import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Scene 2: the main menu.
Item {
    ScreenBackground {}

    ProfileButton {
        x: Theme.gap
        y: Theme.gap
        onClicked: profilePanel.open()
    }

    ProfilePanel {
        id: profilePanel
    }

    DialogLayer {}
}
