import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// The adventure characters, and the choices of the two players.
AdventureCharacterManager {
    totalSelectableChar: 2
    items: [
        CharacterItem { objectName: "mira.character" },
        CharacterItem { objectName: "bolt.character" },
        CharacterItem { objectName: "finn.character" }
    ]
}
