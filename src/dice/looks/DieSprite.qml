import QtQuick
import Pexaro.Engine

// One frame of a die's sprite sheet: 0 is the waiting die, 1 to 6 are the values and the rest is one tumble.
Item {
    id: sprite

    required property string look
    property int frame

    function tumbleFrame(turns: real): int {
        return 7 + Math.floor(13 * turns) % 13;
    }

    anchors.centerIn: parent
    height: width
    clip: true

    Picture {
        x: -sprite.width * (sprite.frame % 5)
        y: -sprite.height * Math.floor(sprite.frame / 5)
        width: 5 * sprite.width
        height: 4 * sprite.height
        art: "dice/" + sprite.look + "-sheet"
        oversample: 1.4
    }
}
