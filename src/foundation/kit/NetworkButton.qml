import QtQuick
import Pexaro.Foundation

// A button that sends a request: while `waiting` for the answer it is disabled and shows a spinner.
Button {
    id: button

    property bool waiting

    enabled: !waiting

    Spinner {
        x: button.width - width - Theme.gap
        y: (button.height - Theme.lip - height) / 2
        visible: button.waiting
        size: 64
        tint: Theme.white
    }
}
