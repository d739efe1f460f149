import QtQuick
import Pexaro.Foundation

// A vertical list that recycles its rows, with a spinner while `loading` and an empty state when it has none.
// While `failed` the empty state stays hidden: the screen says what went wrong instead.
ListView {
    id: list

    property bool loading
    property bool failed
    property alias emptyKey: empty.key
    property alias emptyIcon: empty.icon
    property alias dark: empty.dark

    clip: true
    spacing: Theme.gap
    bottomMargin: Theme.gap
    reuseItems: true

    EmptyState {
        id: empty
        objectName: list.objectName + "Empty"
        parent: list
        anchors.centerIn: parent
        visible: list.count === 0 && !list.loading && !list.failed
    }

    Spinner {
        parent: list
        anchors.centerIn: parent
        visible: list.loading
        tint: list.dark ? Theme.white : Theme.purple
    }
}
