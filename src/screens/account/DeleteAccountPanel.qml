import QtQuick
import Pexaro.Foundation
import Pexaro.Screens

// Asks for the phrase that erases the account, and tells how it went. One of its windows shows at a time.
Item {
    // The windows beneath keep out of sight meanwhile.
    readonly property bool showing: question.isOpen || success.isOpen || failure.isOpen

    function open() {
        deletion.ClearTextField();
        question.open();
    }

    anchors.fill: parent

    AccountDeletion {
        id: deletion
        inputField: questionContent.item ? questionContent.item.field : null
        successPanel: success.animator
        failurePanel: failure.animator
    }

    Dialog {
        id: question
        objectName: "deletion"
        titleKey: "Delete account"
        tone: Theme.red
        // The answer takes its place, and a failure gives it back with the phrase still typed.
        visible: !success.isOpen && !failure.isOpen

        // Built when the question is first asked.
        Loader {
            id: questionContent
            width: parent.width
            active: question.openedOnce

            sourceComponent: Column {
                readonly property alias field: field

                spacing: Theme.gap

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "warning"
                    size: 150
                    tint: Theme.red
                }

                Paragraph {
                    key: "deletion_warning"
                }

                Paragraph {
                    key: "To go on type"
                    color: Theme.softInk
                }

                Paragraph {
                    text: deletion.phrase
                    size: Theme.large
                    color: Theme.red
                }

                Field {
                    id: field
                    objectName: "deletionPhrase"
                    width: parent.width
                    height: Theme.touch
                    horizontalAlignment: Text.AlignHCenter
                    placeholderKey: "Type here"
                    onTextChanged: deletion.HandleInputChanged()
                }

                Button {
                    objectName: "deletionConfirm"
                    width: parent.width
                    enabled: deletion.canConfirm
                    key: "Delete for good"
                    icon: "trash"
                    tone: Theme.red
                    onClicked: deletion.CheckAndSendForConfirmation()
                }
            }
        }
    }

    Scrim {
        objectName: "deletionLoading"
        visible: deletion.loading

        Spinner {
            anchors.centerIn: parent
        }
    }

    Dialog {
        id: success
        titleKey: "Account deleted"
        closable: false
        frameWidth: 860
        // Nothing may close it: there is no account to play on with.
        animator.majorWindow: false
        animator.recordState: false
        onIsOpenChanged: if (isOpen) question.close()

        // Built when it is first shown.
        Loader {
            width: parent.width
            active: success.openedOnce

            sourceComponent: Column {
                spacing: Theme.gap

                Paragraph {
                    key: "deletion_done"
                    bottomPadding: Theme.gap
                }

                Button {
                    objectName: "deletionDone"
                    width: parent.width
                    key: "Exit"
                    tone: Theme.green
                    onClicked: deletion.QuitApp()
                }
            }
        }
    }

    Dialog {
        id: failure
        titleKey: "Error"
        tone: Theme.red
        closable: false
        frameWidth: 860

        // Built when it is first shown.
        Loader {
            width: parent.width
            active: failure.openedOnce

            sourceComponent: Column {
                spacing: Theme.gap

                Paragraph {
                    key: "deletion_failed"
                    bottomPadding: Theme.gap
                }

                Button {
                    objectName: "deletionFailed"
                    width: parent.width
                    key: "OK"
                    onClicked: failure.close()
                }
            }
        }
    }
}
