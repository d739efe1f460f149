import QtQuick
import Pexaro.Engine
import Pexaro.Screens

// The bank of clouds that the adventure window's logo rests on.
Item {
    Repeater {
        // x, y and width of each cloud.
        model: [[-60, 660, 460], [660, 640, 480], [300, 700, 480]]

        Picture {
            required property var modelData

            x: modelData[0]
            y: modelData[1]
            width: modelData[2]
            height: width * 13 / 30
            opacity: 0.2
            art: "menu/cloud"
        }
    }
}
