import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A bar filled to `value`, from 0 to 1. Its groove has a rim and a shaded top, and its fill's round end stays at the
// start, so that an empty bar still reads as a bar about to fill.
RoundRect {
    id: bar

    property real value
    property color tone: Theme.green
    readonly property int rim: Math.max(3, Math.round(height / 9))

    implicitWidth: 400
    implicitHeight: 36
    radius: height / 2
    color: Theme.night
    border.width: rim
    border.color: Theme.white
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(100 * value) + "%"

    // The shade that the groove's upper edge casts into it.
    RoundRect {
        x: bar.rim
        y: bar.rim
        width: bar.width - 2 * bar.rim
        height: (bar.height - 2 * bar.rim) * 0.55
        radius: height / 2
        color: Theme.shadow
    }

    RoundRect {
        x: bar.rim
        y: bar.rim
        width: height + (bar.width - 2 * bar.rim - height) * Math.min(bar.value, 1)
        height: bar.height - 2 * bar.rim
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lit(bar.tone) }
            GradientStop { position: 1; color: bar.tone }
        }
    }
}
