import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// The framed picture of the player in a row or on a card.
Avatar {
    required property PlayerView player

    source: player.profileImage
    frameId: player.frameId
}
