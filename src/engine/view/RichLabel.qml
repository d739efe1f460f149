import QtQuick
import Pexaro.Engine

// A label that understands the app's markup (see RichText). A tapped <link> raises linkActivated.
Text {
    property string markup
    // The pictures that <sprite=0>, <sprite=1> ... stand for.
    property var sprites: []

    readonly property string plainText: RichText.ToPlain(markup)
    readonly property bool hasTags: plainText !== markup

    textFormat: hasTags ? Text.RichText : Text.PlainText
    text: hasTags ? RichText.ToHtml(markup, font.pixelSize, sprites) : markup

    Accessible.role: Accessible.StaticText
    Accessible.name: plainText
}
