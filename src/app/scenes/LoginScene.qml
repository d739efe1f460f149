import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// Scene 1: the splash and the login buttons.
Item {
    PlayerDetailsManager {}

    LoginEventHandler {}

    SplashLoginManager {
        onLoginRequiredEvent: loginArea.visible = true
        onLoginNotRequiredEvent: loginArea.manager.LoadMenuScene()
    }

    // To log in without buttons, call its StartAutoLogin when a login is required.
    Item {
        AutoGoogleLoginHandler {
            loginAreaManager: loginArea.manager
        }
    }

    ScreenBackground {}

    Picture {
        objectName: "splashLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 340
        width: 840
        height: 400
        art: "logos/pexaro"
    }

    LoginArea {
        id: loginArea
        visible: false
    }

    DialogLayer {}
}
