import QtQuick
import Pexaro.Foundation
import Pexaro.Board
import Pexaro.Screens

// Offers to go on with a saved match before a new one is set up.
Dialog {
    id: dialog

    objectName: "resumePanel"
    titleKey: "Unfinished game"
    closable: false
    spacing: 40

    PreviousGameFileChecker {
        id: checker
        saveFilePanel: dialog.animator
    }

    // Built when it is first shown.
    Deferred {
        width: parent.width

        sourceComponent: Column {
            spacing: dialog.spacing

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 160
                name: "clock"
                tint: Theme.purple
            }

            Paragraph {
                key: "Do you want to go on with your last game?"
                size: 44
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                Button {
                    objectName: "discardGame"
                    width: 400
                    key: "Discard"
                    tone: Theme.red
                    onClicked: {
                        checker.ClearSave();
                        dialog.close();
                    }
                }

                Button {
                    objectName: "resumeGame"
                    width: 400
                    key: "Resume"
                    tone: Theme.green
                    onClicked: checker.LoadSave()
                }
            }
        }
    }
}
