import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// The green mark of something chosen, owned or done.
RoundRect {
    width: 58
    height: width
    radius: width / 2
    color: Theme.green
    border.width: 5
    border.color: Theme.white

    Icon {
        anchors.centerIn: parent
        name: "check"
        size: parent.width * 0.58
    }
}
