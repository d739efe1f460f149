import QtQuick
import Pexaro.Engine
import Pexaro.Platform
import Pexaro.Foundation
import Pexaro.Screens

// The advertising stand-in's banner, in a strip that the scene gives up for it.
Item {
    z: -1
    y: TestAds.bannerAtTop ? 0 : Viewport.height - height
    width: Viewport.width
    height: 110

    DonotDestroy {}

    Rectangle {
        objectName: "testBanner"
        anchors.fill: parent
        visible: TestAds.bannerShown
        color: Theme.night

        ReservedStrip {
            atTop: TestAds.bannerAtTop
        }

        Heading {
            anchors.fill: parent
            key: "Test banner"
        }
    }
}
