import QtQuick
import Pexaro.Foundation

// The base of every control: an area that clicks audibly, leaves a breadcrumb for crash reports when clicked, and has
// a name for assistive tools. A disabled control still takes its taps, so that they never reach what lies under it.
MouseArea {
    id: control

    property string text

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (control.enabled) control.clicked(null)

    // First, so that any control inside a disabled one still gets its own taps.
    MouseArea {
        anchors.fill: parent
        enabled: !control.enabled
    }

    ButtonSoundPlayer {}
    CrashLog {}
}
