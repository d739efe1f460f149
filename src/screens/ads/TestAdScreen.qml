import QtQuick
import Pexaro.Engine
import Pexaro.Platform
import Pexaro.Foundation

// What the advertising stand-in shows for an interstitial or a video.
MouseArea {
    id: ad

    readonly property bool playing: TestAds.secondsLeft > 0

    objectName: TestAds.video ? "testVideo" : "testInterstitial"
    onWheel: wheel => wheel.accepted = true

    ScreenBackground {
        dark: true
    }

    Column {
        anchors.centerIn: parent
        width: 880
        spacing: Theme.margin

        Heading {
            width: parent.width
            size: Theme.huge
            key: TestAds.video ? "Test video" : "Test ad"
        }

        Picture {
            width: parent.width
            height: 440
            art: TestAds.video ? "shop/video-reward" : "logos/pexaro"
        }

        Paragraph {
            objectName: "testAdKind"
            color: Theme.white
            key: TestAds.personalised ? "A personalised ad would be shown here" : "A non-personalised ad would be shown here"
        }

        ProgressBar {
            width: parent.width
            visible: TestAds.video
            value: 1 - TestAds.secondsLeft / TestAds.videoLength
        }

        Heading {
            objectName: ad.playing ? "testVideoPlaying" : "testVideoEarned"
            width: parent.width
            visible: TestAds.video
            key: ad.playing ? "Watch to the end for your reward" : "Reward earned"
        }
    }

    IconButton {
        objectName: "testAdClose"
        x: ad.width - width - Theme.margin
        y: Theme.margin
        round: true
        icon: "close"
        key: "Close"
        tone: ad.playing ? Theme.red : Theme.green
        onClicked: TestAds.Close()
    }
}
