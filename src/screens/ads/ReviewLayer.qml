import QtQuick
import Pexaro.Engine
import Pexaro.Platform
import Pexaro.Foundation
import Pexaro.Economy

// The review prompt, with the dialog of the store's stand-in above every scene.
Item {
    z: 200
    width: Viewport.width
    height: Viewport.height

    InAppReviewManager {}

    Loader {
        anchors.fill: parent
        active: TestReview.open
        sourceComponent: Item {
            id: review

            property int stars

            Scrim {}

            WindowFrame {
                objectName: "testReview"
                anchors.centerIn: parent
                width: 860
                titleKey: "Test review"
                tone: Theme.orange
                closable: true
                closeName: "testReviewClose"
                onCloseClicked: TestReview.Close()

                Paragraph {
                    key: "Enjoying Pexaro? This test rating is not sent anywhere."
                    color: Theme.softInk
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    Repeater {
                        model: 5

                        Tappable {
                            id: star

                            required property int index

                            objectName: "testReviewStar_" + text
                            width: 144
                            height: 160
                            text: index + 1
                            onClicked: review.stars = index + 1

                            Icon {
                                anchors.centerIn: parent
                                size: 124
                                name: star.index < review.stars ? "star" : "star-outline"
                                tint: Theme.yellow
                            }
                        }
                    }
                }

                Button {
                    objectName: "testReviewSubmit"
                    width: parent.width
                    enabled: review.stars > 0
                    key: "Rate"
                    tone: Theme.green
                    onClicked: TestReview.Close()
                }
            }
        }
    }
}
