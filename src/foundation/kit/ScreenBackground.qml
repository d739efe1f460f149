import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// The sky behind a screen: day, or dusk when `dark`; with `scenery`, hills and clouds too.
Rectangle {
    id: sky

    property bool dark
    property bool scenery: true

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: sky.dark ? "#35238f" : "#2478ee" }
        GradientStop { position: 0.55; color: sky.dark ? "#6d3fd0" : "#4dbcff" }
        GradientStop { position: 1; color: sky.dark ? "#e578b4" : "#c4f1ff" }
    }

    Repeater {
        // x, y and width of each cloud.
        model: sky.scenery ? [[-70, 330, 330], [820, 250, 300], [850, 800, 340], [-40, 930, 240]] : []

        Picture {
            required property var modelData

            x: modelData[0]
            y: modelData[1]
            width: modelData[2]
            height: width * 13 / 30
            opacity: sky.dark ? 0.12 : 0.4
            art: "menu/cloud"
        }
    }

    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: width * 520 / 1080
        visible: sky.scenery
        art: "menu/hills"
        tint: sky.dark ? Theme.night : "transparent"
    }
}
