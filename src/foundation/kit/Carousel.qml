import QtQuick
import Pexaro.Foundation

// A row of cards, each `itemWidth` wide, that snaps one of them to its middle with a soft tick. Centre it and give it
// a height; the neighbours show beyond its sides.
Flickable {
    id: view

    required property real itemWidth
    property alias spacing: row.spacing
    readonly property alias focusedIndex: swipe.focusedIndex
    default property alias cards: row.data

    signal snapped

    function focusOn(index: int) {
        swipe.Focus(index);
    }

    // With the margins that Swipe gives the row, this width puts the focused card in the middle.
    width: (1080 + itemWidth) / 2
    contentWidth: row.width
    flickableDirection: Flickable.HorizontalFlick

    Row {
        id: row

        Swipe {
            id: swipe
            scrollRect: view
            onSnapped: {
                snapSound.PlaySound();
                view.snapped();
            }
        }

        ButtonSoundPlayer {
            id: snapSound
            audioClip: "snap"
        }
    }
}
