import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Tools
import Pexaro.Screens

// Asks for the id under which this device's sessions are sent to the log server.
Item {
    objectName: "testerLogin"
    anchors.fill: parent

    TesterLoginManager { id: login }

    Scrim {}

    WindowFrame {
        anchors.centerIn: parent
        title: "Tester"

        Paragraph {
            text: "Your id marks the logs that this device sends."
        }

        Field {
            id: testerId
            objectName: "testerId"
            width: parent.width
            icon: "person"
        }

        Button {
            objectName: "testerLogIn"
            width: parent.width
            text: "Start"
            tone: Theme.green
            onClicked: {
                testerId.focus = false;
                login.LogIn(testerId.text);
            }
        }
    }
}
