import QtQuick
import Pexaro.Engine
import Pexaro.Platform
import Pexaro.Foundation

// The dialog of the share sheet's stand-in, above every scene.
Item {
    z: 200
    width: Viewport.width
    height: Viewport.height

    DonotDestroy {}

    Loader {
        anchors.fill: parent
        active: TestShareSheet.open

        sourceComponent: Item {
            // Dims deeply: the wait screen that the request opens lies under it, with a card much like its own.
            Scrim {
                deep: true
            }

            WindowFrame {
                anchors.centerIn: parent
                titleKey: "Test share"
                tone: Theme.orange
                closable: true
                closeName: "testShareClose"
                onCloseClicked: TestShareSheet.Close()

                Paragraph {
                    text: TestShareSheet.subject
                    size: Theme.large
                }

                Paragraph {
                    objectName: "testShareText"
                    text: TestShareSheet.text
                    color: Theme.softInk
                }

                Button {
                    objectName: "testShareCopy"
                    width: parent.width
                    key: "Copy"
                    icon: "copy"
                    tone: Theme.green
                    onClicked: TestShareSheet.Copy()
                }
            }
        }
    }
}
