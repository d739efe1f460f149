import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The character that its identifier names.
CharacterScriptable {
    id: item

    readonly property string name: itemName.split(".")[0]

    characterTitle: name.charAt(0).toUpperCase() + name.slice(1)
    description: ({ mira: "A fearless explorer", bolt: "A cheerful robot", finn: "A clever fox" })[name] ?? ""
    characterAvatar: "qrc:/assets/art/items/" + itemName + ".svg"
    itemSprite: "qrc:/assets/art/adventure/" + name + "-figure.svg"
    characterModel: CharacterFigure { sheet: "adventure/" + item.name + "-poses" }
    pawnTemplate: CharacterPawn { character: item }
}
