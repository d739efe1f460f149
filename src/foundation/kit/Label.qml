import QtQuick
import Pexaro.Foundation

// Text in the current language. Give `key` for the app's own words, or `text` for names and numbers, which are shown
// literally. With a width it shrinks to fit, then elides.
Text {
    property alias key: loc.key
    property alias dynamicValues: loc.dynamicValues
    property alias size: loc.defaultFontSize
    property alias bold: loc.bold
    readonly property alias translated: loc.currentText

    text: loc.currentText
    textFormat: Text.PlainText
    color: Theme.ink
    font: loc.font
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: size * 0.65
    elide: Text.ElideRight
    // Set, not natural: a name in a right-to-left script stays beside its picture like any other.
    horizontalAlignment: Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    LocText {
        id: loc
        defaultFontSize: Theme.body
        bold: true
    }
}
