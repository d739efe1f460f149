import QtQuick
import Pexaro.Foundation

// The base of every control: an area that clicks audibly, leaves a breadcrumb for crash reports when clicked, and has
// a name for assistive tools.
MouseArea {
    property string text

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked(null)

    ButtonSoundPlayer {}
    CrashLog {}
}
