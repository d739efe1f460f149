import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// An amount of experience, after its star.
Row {
    property alias text: amount.text

    spacing: 10

    Picture {
        width: 60
        height: 60
        art: "medals/level-star"
    }

    Label {
        id: amount
        height: 60
    }

    Label {
        height: 60
        size: Theme.small
        color: Theme.softInk
        key: "XP"
    }
}
