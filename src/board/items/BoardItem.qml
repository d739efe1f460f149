import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Board

// A board item, drawn from the folder of assets/art/boards that is named like it.
TileDataHolder {
    id: item

    // The colours of the numbers on the dark and on the light tiles.
    property color lightColor: Theme.white
    property color darkColor: Theme.ink

    function art(name: string): url {
        return "qrc:/assets/art/boards/" + objectName + "/" + name + ".svg";
    }

    snakeTileData: SnakeTileData {
        readonly property var tiles: ["Bottom_Left_Dark", "Bottom_Right_Light", "Top_Right_Dark", "Top_Left_Light",
                                      "Default_Dark", "Default_Light"]

        bg: item.art("backdrop")
        allBoardSprites: [item.art("Bottom_Board_Bevel")].concat(tiles.map(name => item.art(name + "_Unpressed")),
                                                                 tiles.map(name => item.art(name + "_Pressed")))
        lightColor: item.lightColor
        darkColor: item.darkColor
        boardShadow: "qrc:/assets/art/boards/shadow.svg"
        snakeAndLadderVisual: item.art("movers")
        boardPreviewImage: "qrc:/assets/art/items/" + item.objectName + ".svg"
    }

    ludoTileData: LudoTileData {
        bg: item.art("backdrop")
        boardSprite: item.art("ludo")
        boardPreviewSprite: item.art("ludo")
    }
}
