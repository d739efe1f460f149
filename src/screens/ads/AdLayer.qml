import QtQuick
import Pexaro.Engine
import Pexaro.Platform
import Pexaro.Foundation
import Pexaro.Economy
import Pexaro.Screens

// The ads, above every scene. It must be created after the services have started.
Item {
    z: 300
    width: Viewport.width
    height: Viewport.height

    DonotDestroy {}

    AdscriptV8 {
        id: network
        testMode: true
    }

    AdShowManager {}

    AdScript {
        adScriptV8: network
    }

    AdsShower {
        adTransitionPanel: adTransition
    }

    Scrim {
        id: adTransition
        objectName: "adTransition"
        visible: false

        Spinner {
            anchors.centerIn: parent
        }
    }

    Loader {
        anchors.fill: parent
        active: TestAds.open
        sourceComponent: TestAdScreen {}
    }
}
