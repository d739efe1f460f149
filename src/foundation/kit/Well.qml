import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// A sunken area that groups things: sand on paper, or `dark` on a coloured background.
RoundRect {
    property bool dark

    radius: Theme.radius
    color: dark ? Theme.glass : Theme.paperShade
}
