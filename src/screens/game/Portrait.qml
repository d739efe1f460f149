import QtQuick
import Pexaro.Foundation
import Pexaro.Engine
import Pexaro.Match

// A player's picture: in their own frame online, else in a ring of the seat's colour. The computer's is tinted.
Item {
    id: portrait

    required property PlayerInformationShowerUI info
    property real size: 120
    // None draws the ring of the seat's colour alone.
    property url frame: info.frameId ? "qrc:/assets/art/items/" + info.frameId + ".svg" : ""
    // Which picture is shown, for assistive tools.
    readonly property string text: String(info.profileImage).split("/").pop().replace(".svg", "")

    // The computer is drawn blue, half a turn from the yellow that the shift counts back from.
    function tinted(picture: url): string {
        return String(picture).replace(/^qrc:\/assets\/art\/(.*)\.svg$/, `image://hued/${(540 - info.hsvShift) % 360}/$1`);
    }

    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: text

    RoundRect {
        anchors.fill: parent
        anchors.margins: portrait.size * 0.04
        radius: width / 2
        color: Theme.seatColors[portrait.info.colorIndex]
        border.width: portrait.size * 0.03
        border.color: Theme.white
    }

    Picture {
        anchors.fill: parent
        anchors.margins: portrait.size * 0.11
        source: portrait.info.hsvShift > 0 ? portrait.tinted(portrait.info.profileImage) : portrait.info.profileImage
    }

    Picture {
        anchors.fill: parent
        source: portrait.frame
    }
}
