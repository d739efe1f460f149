import Pexaro.Board

// A frame item, drawn from the picture of assets/art/items that is named like it.
AvatarFrameData {
    frameSprite: "qrc:/assets/art/items/" + objectName + ".svg"
}
