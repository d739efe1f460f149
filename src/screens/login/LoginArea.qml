import QtQuick
import Pexaro.Engine
import Pexaro.Foundation
import Pexaro.Screens

// The three ways to log in and the privacy link, or a spinner while a login is under way. It opens when it is shown.
Item {
    id: area

    readonly property alias manager: manager

    anchors.fill: parent

    SplashUIManager {
        id: actions
    }

    Panel {
        id: panel
        anchors.fill: parent
        animator.isVerticalAnimation: true
        animator.closePoint: -1100
        animator.animationTime: 0.4
        animator.recordState: false

        Item {
            id: buttons
            anchors.fill: parent

            Well {
                id: backdrop
                anchors.fill: column
                anchors.margins: -Theme.margin
                anchors.bottomMargin: -Theme.gap
                visible: false
                radius: Theme.windowRadius
                dark: true
            }

            Column {
                id: column
                anchors.horizontalCenter: parent.horizontalCenter
                y: 930
                width: 800
                spacing: Theme.gap

                Button {
                    objectName: "guestLogin"
                    width: parent.width
                    height: 180
                    size: Theme.title
                    key: "Play as guest"
                    icon: "play"
                    tone: Theme.green
                    onClicked: {
                        manager.HandleButtonPressed();
                        actions.LoginWithDeviceID();
                    }
                }

                Button {
                    objectName: "facebookLogin"
                    width: parent.width
                    key: "Log in with Facebook"
                    art: "logos/social-signin"
                    onClicked: {
                        manager.HandleButtonPressed();
                        actions.LoginWithFacebookID();
                    }
                }

                Button {
                    objectName: "googleLogin"
                    width: parent.width
                    key: "Log in with Google"
                    art: "logos/games-signin"
                    tone: Theme.orange
                    onClicked: {
                        manager.HandleButtonPressed();
                        actions.LoginWithGoogle();
                    }
                }

                Tappable {
                    objectName: "privacyLink"
                    width: parent.width
                    height: Theme.touch
                    text: link.plainText
                    onClicked: actions.OnClickPrivacyPolicy()

                    Paragraph {
                        y: 8
                        key: "By playing you accept our"
                        size: Theme.small
                        color: Theme.white
                    }

                    // The words are a link to the policy's page where there is one; a tap beside them, or on them
                    // without a page, is the area's own.
                    RichLabel {
                        id: link
                        objectName: "privacyLinkText"
                        y: 56
                        width: parent.width
                        // Rich text takes a link's colour from its own tags, not from linkColor.
                        readonly property string words: "<color=" + color + ">" + RichText.Literal(linkWords.currentText) + "</color>"
                        markup: actions.privacyAddress ? "<link=" + actions.privacyAddress + ">" + words + "</link>" : words
                        font: linkWords.font
                        color: Theme.highlight
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter

                        LocText {
                            id: linkWords
                            key: "Privacy Policy"
                            defaultFontSize: Theme.body
                            bold: true
                        }

                        LinkHrefText {}

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: parent.bottom
                            width: Math.min(link.implicitWidth, link.width)
                            height: 4
                            visible: !actions.privacyAddress
                            color: link.color
                        }
                    }
                }
            }
        }
    }

    Item {
        id: loadingView
        objectName: "loginLoading"
        y: 1040
        width: parent.width
        height: 240
        visible: false
        opacity: 0

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        LoadingHeading {
            y: 150
            width: parent.width
            key: "Logging in"
        }
    }

    LoginAreaManager {
        id: manager
        transition: loadingView
        loginGroup: buttons
        animator: panel.animator
        backdrop: backdrop
    }
}
