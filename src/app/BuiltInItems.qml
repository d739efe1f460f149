import QtQuick
import Pexaro.Foundation
import Pexaro.Economy
import Pexaro.Board
import Pexaro.Dice

// The templates of all cosmetic items, each named by its identifier, and the resolvers that hand them to a match.
Item {
    PawnItem { id: chessPawn; objectName: "chess.pawn" }
    PawnItem { id: rocketPawn; objectName: "rocket.pawn" }
    PawnItem { id: gemPawn; objectName: "gem.pawn" }
    PawnItem { id: crownPawn; objectName: "crown.pawn" }

    BoardItem { id: defaultBoard; objectName: "default.board" }
    BoardItem { objectName: "candy.board"; darkColor: "#9c2464" }
    BoardItem { objectName: "ocean.board"; darkColor: "#0a4a86" }
    BoardItem { objectName: "night.board"; darkColor: "#ffe9a8" }

    FrameItem { id: woodenFrame; objectName: "wooden.frame" }
    FrameItem { objectName: "silver.frame" }
    FrameItem { objectName: "golden.frame" }
    FrameItem { objectName: "leaf.frame" }

    DiceItem { objectName: "plain.dice"; die: "PlainDie" }
    DiceItem { objectName: "ruby.dice"; die: "RubyDie" }
    DiceItem { objectName: "ocean.dice"; die: "OceanDie" }
    DiceItem { objectName: "golden.dice"; die: "GoldenDie" }
    DiceItem { objectName: "galaxy.dice"; die: "GalaxyDie" }

    CharacterItem { id: mira; objectName: "mira.character" }
    CharacterItem { objectName: "bolt.character" }
    CharacterItem { objectName: "finn.character" }

    DonotDestroy {}
    InventoryItemsManager {}
    PawnManager { defaultPawn: chessPawn; adventurePawn: mira.pawnTemplate }
    AdventurePawnManager { defaultCharacter: mira }
    BoardManager { defaultTileDataHolder: defaultBoard }
    AvatarFrameManager { defaultFrame: woodenFrame }

    AllPawns { pawnDatas: [chessPawn.pictures, rocketPawn.pictures, gemPawn.pictures, crownPawn.pictures] }

    AllBoards {
        boardDatas: BoardData {
            humanplayerSprite: "qrc:/assets/art/avatars/avatar-0.svg"
            botSprite: "qrc:/assets/art/avatars/computer.svg"
        }
    }
}
