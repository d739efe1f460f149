import QtQuick
import Pexaro.Engine
import Pexaro.Platform
import Pexaro.Foundation

// The purchase dialog of the store's stand-in, above every scene.
Item {
    z: 200
    width: Viewport.width
    height: Viewport.height

    DonotDestroy {}

    Loader {
        anchors.fill: parent
        active: TestStore.open
        sourceComponent: Item {
            Scrim {}

            WindowFrame {
                objectName: "testStore"
                anchors.centerIn: parent
                width: 860
                titleKey: "Test store"
                tone: Theme.orange

                Paragraph {
                    objectName: "testStoreProduct"
                    size: Theme.large
                    text: TestStore.title
                }

                Paragraph {
                    key: "No real money is charged."
                    color: Theme.softInk
                }

                Button {
                    objectName: "testStorePay"
                    width: parent.width
                    text: Localization.text("Buy") + " " + TestStore.priceText
                    tone: Theme.green
                    onClicked: TestStore.Pay()
                }

                Button {
                    objectName: "testStoreCancel"
                    width: parent.width
                    key: "Cancel"
                    onClicked: TestStore.Cancel()
                }
            }
        }
    }
}
