import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The player's own picture in the equipped frame.
Avatar {
    // Which picture is shown, for assistive tools.
    readonly property string text: String(source).split("/").pop().replace(".svg", "")

    source: updater.profileImage
    frameId: updater.avatarFrame
    Accessible.role: Accessible.Graphic
    Accessible.name: text

    ProfileImageUpdater_UI {
        id: updater
    }
}
