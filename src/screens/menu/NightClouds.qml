import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The bank of clouds that the adventure window's logo rests on. Two rows drift to the right, each at its own pace;
// a new cloud enters each row every three seconds, one spacing behind the last.
Item {
    id: bank

    anchors.fill: parent

    component Cloud: Picture {
        property alias speed: drift.speed

        height: width * 13 / 30
        opacity: 0.2
        art: "menu/cloud"

        CloudsBehaviour { id: drift }
    }

    // The clouds that are in view from the start, at the spacing of their rows.
    Repeater {
        model: [-10, 440, 890]
        Cloud { required property real modelData; x: modelData; y: 650; width: 460; speed: 150 }
    }

    Repeater {
        model: [-150, 180, 510, 840]
        Cloud { required property real modelData; x: modelData; y: 705; width: 480; speed: 110 }
    }

    CloudSpawnerUI {
        spawnPoints: [Qt.point(-460, 650), Qt.point(-480, 705)]
        clouds: [
            Component { Cloud { width: 460; speed: 150 } },
            Component { Cloud { width: 480; speed: 110 } }
        ]
    }
}
