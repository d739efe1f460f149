import QtQuick
import Pexaro.Foundation

// White text with a drop shadow, for coloured surfaces and backgrounds.
Label {
    id: heading

    property alias shadowColor: shadow.color

    size: Theme.large
    color: Theme.white
    horizontalAlignment: Text.AlignHCenter

    Text {
        id: shadow
        y: Math.round(heading.size / 13)
        z: -1
        width: heading.width
        height: heading.height
        text: heading.text
        textFormat: Text.PlainText
        color: Theme.glass
        font: heading.font
        fontSizeMode: heading.fontSizeMode
        minimumPixelSize: heading.minimumPixelSize
        elide: heading.elide
        wrapMode: heading.wrapMode
        maximumLineCount: heading.maximumLineCount
        lineHeight: heading.lineHeight
        horizontalAlignment: heading.horizontalAlignment
        verticalAlignment: heading.verticalAlignment
    }
}
