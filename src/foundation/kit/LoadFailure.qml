import QtQuick
import Pexaro.Foundation

// Says that something could not be loaded, with a button that loads it again. `dark` is for coloured backgrounds.
Column {
    id: failure

    property alias dark: message.dark
    property alias key: message.key

    signal retry

    width: 720
    spacing: Theme.gap

    EmptyState {
        id: message
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "warning"
        key: "Something went wrong"
    }

    Button {
        objectName: failure.objectName + "Retry"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 360
        key: "Retry"
        onClicked: failure.retry()
    }
}
