import QtQuick
import Pexaro.Foundation

// Picks a number between `from` and `to`. It only shows `value`: store what `moved` reports.
MouseArea {
    id: slider

    property real from: 0
    property real to: 1
    property real value
    property string key
    readonly property real share: Math.max(0, Math.min(1, pressed ? (mouseX - track.x) / track.width
                                                                  : (value - from) / (to - from)))

    // Comes once per gesture, when the knob is let go.
    signal moved(real value)

    implicitWidth: 560
    implicitHeight: Theme.touch
    preventStealing: true
    Accessible.role: Accessible.Slider
    Accessible.name: Localization.text(key)
    onReleased: mouse => moved(from + (to - from) * Math.max(0, Math.min(1, (mouse.x - track.x) / track.width)))

    ProgressBar {
        id: track
        x: 42
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width - 2 * x
        value: slider.share
    }

    Surface {
        x: track.width * slider.share
        y: (slider.height - 90) / 2
        width: 84
        height: 100
        radius: 42
        tone: Theme.yellow
        sunk: slider.pressed
    }
}
