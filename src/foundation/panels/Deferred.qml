import QtQuick

// Builds its `sourceComponent` the first time that it is in the window, and keeps it from then on. Inside a closed
// window it is out of the window, so what only the eye needs waits until that window is first opened.
Loader {
    id: deferred

    active: false
    Component.onCompleted: if (Window.window) deferred.active = true
    Window.onWindowChanged: if (Window.window) deferred.active = true
}
