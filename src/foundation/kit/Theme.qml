pragma Singleton
import QtQuick

// The app's palette, type scale and measures, in the units of the 1080 x 1920 design size.
QtObject {
    // Tones: green is a screen's main action, blue any other, red leaves or destroys, yellow costs or gives money.
    readonly property color green: "#3fc04a"
    readonly property color blue: "#2f95f5"
    readonly property color red: "#f4505b"
    readonly property color yellow: "#ffb11f"
    readonly property color orange: "#fb8429"
    readonly property color purple: "#8655ee"
    readonly property color grey: "#a9a6c2"
    // Indexed by EPlayerColor.
    readonly property var seatColors: [red, green, yellow, blue]

    readonly property color ink: "#2b1d63"
    readonly property color softInk: "#72679e"
    readonly property color white: "#ffffff"
    readonly property color paper: "#fff7e6"
    readonly property color paperShade: "#efdfc0"
    readonly property color highlight: "#fff0b3"
    readonly property color night: "#3b2a8c"
    readonly property color glass: "#732b1d63"
    readonly property color shadow: "#38170d45"
    readonly property color scrim: "#b8170d45"
    // Behind an alert, which often opens over a window of cards and ribbons much like its own.
    readonly property color deepScrim: "#f8170d45"

    readonly property int small: 32
    readonly property int body: 40
    readonly property int large: 50
    readonly property int title: 64
    readonly property int huge: 92

    readonly property int radius: 36
    readonly property int windowRadius: 60
    readonly property int lip: 12
    readonly property int gap: 24
    readonly property int margin: 48
    readonly property int touch: 130

    function lit(tone: color): color {
        return Qt.tint(tone, "#47ffffff");
    }

    function shaded(tone: color): color {
        return Qt.tint(Qt.darker(tone, 1.3), "#242b1d63");
    }
}
