import QtQuick
import Pexaro.Foundation

// Centred, wrapping text that takes its parent's width.
Label {
    width: parent.width
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
}
