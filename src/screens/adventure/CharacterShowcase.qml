import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The characters of a picker, large, in a row that the player swipes through; the one that comes to rest in the
// middle is marked, unless another seat has it. Below it, a line about the marked character.
Column {
    id: showcase

    required property ACharacterPicker picker
    readonly property var character: picker.characters[picker.itemIndex]

    width: parent.width

    Carousel {
        id: carousel
        objectName: "characterCarousel"
        anchors.horizontalCenter: parent.horizontalCenter
        itemWidth: 420
        height: 420
        onSnapped: {
            if (showcase.picker.taken.includes(focusedIndex))
                focusOn(showcase.picker.itemIndex);
            else
                showcase.picker.Mark(focusedIndex);
        }

        Repeater {
            model: showcase.picker.characters

            Picture {
                required property var modelData

                objectName: "showcase_" + modelData.itemName
                width: 420
                height: 420
                source: modelData.itemSprite
            }
        }
    }

    // A tap on a choice below brings that character to the middle.
    Connections {
        target: showcase.picker

        function onMarksChanged() {
            if (carousel.focusedIndex !== showcase.picker.itemIndex)
                carousel.focusOn(showcase.picker.itemIndex);
        }
    }

    Heading {
        objectName: "characterDescription"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: Theme.large
        key: showcase.character?.description ?? ""
    }
}
