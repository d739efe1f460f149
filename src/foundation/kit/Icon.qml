import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// One of assets/art/icons: white unless it is given a `tint`.
Picture {
    property string name
    property real size: 64

    width: size
    height: size
    art: name ? "icons/" + name : ""
}
