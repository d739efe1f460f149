import QtQuick
import Pexaro.Foundation

// A window that asks for a yes or a no, and closes on either. Its buttons are <objectName>Yes and <objectName>No.
Dialog {
    id: question

    property alias key: wording.key
    property alias dynamicValues: wording.dynamicValues

    signal accepted
    signal declined

    closable: false
    spacing: Theme.margin

    Paragraph {
        id: wording
        objectName: question.objectName + "Question"
        size: Theme.large
    }

    // Built when the question is first asked.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        active: question.openedOnce

        sourceComponent: Row {
            spacing: Theme.gap

            Button {
                objectName: question.objectName + "No"
                width: 380
                key: "No"
                onClicked: {
                    question.close();
                    question.declined();
                }
            }

            Button {
                objectName: question.objectName + "Yes"
                width: 380
                tone: question.tone
                key: "Yes"
                onClicked: {
                    question.close();
                    question.accepted();
                }
            }
        }
    }
}
