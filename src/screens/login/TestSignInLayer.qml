import QtQuick
import Pexaro.Engine
import Pexaro.Platform
import Pexaro.Foundation

// Asks which test account a sign-in stand-in should use. It lives above every scene, since any of them may ask.
Item {
    z: 200
    width: Viewport.width
    height: Viewport.height

    DonotDestroy {}

    Loader {
        anchors.fill: parent
        active: TestSignIn.open
        sourceComponent: Item {
            // Dims deeply: the wait screen that the request opens lies under it, with a card much like its own.
            Scrim {
                deep: true
            }

            WindowFrame {
                objectName: "testSignIn"
                anchors.centerIn: parent
                width: 860
                titleKey: "Test sign-in"
                tone: Theme.orange
                closable: true
                closeName: "testSignInClose"
                onCloseClicked: TestSignIn.Cancel()

                Paragraph {
                    key: TestSignIn.provider === "fb" ? "test_sign_in_fb" : "test_sign_in_google"
                    color: Theme.softInk
                }

                Repeater {
                    model: TestSignIn.accounts

                    Button {
                        required property string modelData

                        objectName: "testAccount" + modelData
                        width: parent ? parent.width : 0
                        text: modelData
                        icon: "person"
                        onClicked: TestSignIn.Choose(modelData)
                    }
                }
            }
        }
    }
}
