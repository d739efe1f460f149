import QtQuick
import QtQuick.Layouts
import Pexaro.Foundation
import Pexaro.Screens

// The buttons that tie social logins to the account, a row for each service, and the way out of it.
Column {
    readonly property alias actions: links

    spacing: Theme.gap

    component RowButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        size: Theme.body
    }

    FbLinkSyncShower {
        id: links
    }

    // Built when the window that holds them is first opened.
    Deferred {
        width: parent.width

        sourceComponent: Column {
            spacing: Theme.gap

            RowLayout {
                width: parent.width
                spacing: Theme.gap

                RowButton {
                    objectName: "linkFacebook"
                    visible: links.canLinkFacebook
                    key: "Link Facebook"
                    icon: "link"
                    onClicked: links.LinkFacebook()
                }

                RowButton {
                    objectName: "syncFacebook"
                    visible: links.canSync
                    key: "Sync Facebook"
                    icon: "restart"
                    onClicked: links.SyncFacebook()
                }

                RowButton {
                    objectName: "unlinkFacebook"
                    visible: links.canUnlink
                    key: "Unlink Facebook"
                    icon: "unlink"
                    tone: Theme.purple
                    onClicked: links.UnlinkFacebook()
                }
            }

            RowLayout {
                width: parent.width
                visible: links.canLinkGoogle || links.canUnlink
                spacing: Theme.gap

                RowButton {
                    objectName: "linkGoogle"
                    visible: links.canLinkGoogle
                    key: "Link Google"
                    icon: "link"
                    tone: Theme.orange
                    onClicked: links.LinkGoogle()
                }

                RowButton {
                    objectName: "unlinkGoogle"
                    visible: links.canUnlink
                    key: "Unlink Google"
                    icon: "unlink"
                    tone: Theme.purple
                    onClicked: links.UnlinkGoogle()
                }
            }

            RowButton {
                objectName: "logout"
                width: parent.width
                key: "Log out"
                icon: "exit"
                tone: Theme.red
                onClicked: links.Logout()
            }
        }
    }
}
