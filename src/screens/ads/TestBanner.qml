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

    Item {
        objectName: "testBanner"
        anchors.fill: parent
        visible: TestAds.bannerShown

        ReservedStrip {
            atTop: TestAds.bannerAtTop
        }

        Surface {
            anchors.fill: parent
            radius: 0
            tone: Theme.purple

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: height * 2.1
                    height: 80
                    art: "logos/pexaro"
                }

                Heading {
                    anchors.verticalCenter: parent.verticalCenter
                    key: "Test banner"
                    shadowColor: Theme.shaded(Theme.purple)
                }
            }
        }
    }
}
