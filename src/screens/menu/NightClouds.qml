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

    // The clouds that are in view from the start, at the spacing of their rows. They are declared one by one, not
    // repeated: each destroys itself at the far edge, and a repeater would keep what it made of them.
    Cloud { x: -10; y: 650; width: 460; speed: 150 }
    Cloud { x: 440; y: 650; width: 460; speed: 150 }
    Cloud { x: 890; y: 650; width: 460; speed: 150 }
    Cloud { x: -150; y: 705; width: 480; speed: 110 }
    Cloud { x: 180; y: 705; width: 480; speed: 110 }
    Cloud { x: 510; y: 705; width: 480; speed: 110 }
    Cloud { x: 840; y: 705; width: 480; speed: 110 }

    CloudSpawnerUI {
        spawnPoints: [Qt.point(-460, 650), Qt.point(-480, 705)]
        clouds: [
            Component { Cloud { width: 460; speed: 150 } },
            Component { Cloud { width: 480; speed: 110 } }
        ]
    }
}
