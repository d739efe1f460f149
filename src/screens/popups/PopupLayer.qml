import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Shows promotional popups above the scene. It lives from the start, since their list arrives only once.
Item {
    width: Viewport.width
    height: Viewport.height

    DonotDestroy {}

    PopupController {
        popupSpawnArea: spawnArea
        popupTemplate: Component { BundlePopup {} }
    }

    Item {
        id: spawnArea
        anchors.fill: parent
        visible: false
    }
}
