import QtQuick
import Pexaro.Engine

// A picture drawn sharp at its size on screen. Give it a size; it is loaded when it is first visible in a window.
Item {
    id: picture

    // A file of assets/art without its extension, such as "icons/gear". Any other picture goes in `source`.
    property string art
    // Paints all of `art` in one colour, unless it is transparent.
    property color tint: "transparent"
    property url source: !art ? "" : tint.a > 0 ? "image://tinted/" + String(tint).slice(1) + "/" + art
                                                : "qrc:/assets/art/" + art + ".svg"
    // Extra resolution, for a picture that is shown scaled up.
    property real oversample: 1
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    readonly property alias status: image.status

    Image {
        id: image

        // Stays set once the picture has been seen, so that hiding it does not unload it.
        property bool wanted: false
        readonly property real density: Viewport.pixelRatio * picture.oversample
        readonly property size pixels: Qt.size(Math.ceil(picture.width * density), Math.ceil(picture.height * density))

        readonly property bool seen: visible && Window.window !== null

        function wantIfSeen() {
            if (seen && !wanted)
                wanted = true;
        }

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize: pixels
        source: wanted && pixels.width > 0 && pixels.height > 0 ? picture.source : ""
        onSeenChanged: wantIfSeen()
        Component.onCompleted: wantIfSeen()
    }
}
