import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A bar filled to `value`, from 0 to 1.
RoundRect {
    id: bar

    property real value
    property color tone: Theme.green

    implicitWidth: 400
    implicitHeight: 36
    radius: height / 2
    color: Theme.glass
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(100 * value) + "%"

    RoundRect {
        x: 4
        y: 4
        width: height + (bar.width - bar.height) * Math.min(bar.value, 1)
        height: bar.height - 8
        radius: height / 2
        visible: bar.value > 0
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lit(bar.tone) }
            GradientStop { position: 1; color: bar.tone }
        }
    }
}
