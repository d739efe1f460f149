import QtQuick
import Pexaro.Foundation

// One row of a list: a card as wide as its list, `highlighted` for the player's own or the chosen row.
Card {
    property bool highlighted

    width: ListView.view ? ListView.view.width : parent.width
    height: 150
    color: highlighted ? Theme.highlight : Theme.white
    edge: highlighted ? Theme.yellow : Theme.shadow
}
