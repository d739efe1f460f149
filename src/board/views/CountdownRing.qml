import QtQuick
import QtQuick.Shapes

// A ring that closes, and turns from green to red, as the time of a turn runs out.
Shape {
    id: ring

    property real fill

    width: 176
    height: width

    ShapePath {
        fillColor: "transparent"
        strokeColor: Qt.hsla((1 - ring.fill) / 3, 0.9, 0.5, 1)
        strokeWidth: 12
        capStyle: ShapePath.RoundCap

        PathAngleArc {
            centerX: ring.width / 2
            centerY: centerX
            radiusX: centerX - 6
            radiusY: radiusX
            startAngle: -90
            sweepAngle: 360 * ring.fill
        }
    }
}
