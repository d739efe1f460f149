import QtQuick
import Pexaro.Foundation

// Shows that the app is waiting. It rests while hidden or inside a closed panel.
Icon {
    name: "spinner"
    size: 120
    Accessible.role: Accessible.Indicator
    Accessible.name: Localization.text("Loading")

    LoadingImagehandler {}
}
