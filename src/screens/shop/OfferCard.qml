import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The shape of the shop's cards: a title, a picture (`art` or `imageUrl`), a caption and one button.
Card {
    id: card

    property alias title: title.text
    property alias art: picture.art
    property alias imageUrl: download.url
    property alias caption: caption.text
    readonly property alias button: button
    readonly property bool wide: width > 1.5 * height

    Label {
        id: title
        objectName: button.objectName ? button.objectName + "Title" : ""
        x: caption.x
        y: 12
        width: caption.width
        height: 56
        size: card.width > 300 ? Theme.body : Theme.small
        horizontalAlignment: Text.AlignHCenter

        KeepClearOfToasts {}
    }

    Picture {
        id: picture
        x: 16
        y: card.wide ? 16 : 70
        width: card.wide ? height : card.width - 2 * x
        height: (card.wide ? card.height - 16 : caption.y) - y
        source: art ? "qrc:/assets/art/" + art + ".svg" : download.source

        PictureDownload {
            id: download
        }
    }

    Label {
        id: caption
        x: card.wide ? card.height : 12
        y: button.y - height - 4
        width: card.width - x - 12
        height: 52
        size: Theme.small
        color: Theme.softInk
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        id: button
        x: caption.x
        y: card.height - height - 8
        width: caption.width
        height: Theme.touch
        size: Theme.body
        tone: Theme.green
    }
}
