import QtQuick
import Pexaro.Engine
import Pexaro.Foundation

// Something that opens and closes; by default it slides in from the right. A closed panel is unseen and deaf but
// stays active, so the components in it start with the scene and can open it. Its children leave the window while
// it is closed, so that a closed panel costs no drawing and its pictures load when it is first opened.
Item {
    id: panel

    readonly property alias animator: animator
    // Not an alias, which would report every change of the animator's state as its own.
    readonly property bool isOpen: animator.isOpen
    // Set from the first opening on: content that only the eye needs can wait for it.
    readonly property bool openedOnce: curtain.drawnOnce
    default property alias content: curtain.data

    function open() {
        animator.Open();
    }

    function close() {
        animator.Close();
    }

    opacity: animator.shown ? 1 : 0
    // A closed panel is deaf. One that slides takes its taps in `sliding`, so that they neither work its controls
    // nor fall through to what lies under it.
    enabled: animator.shown

    MouseArea {
        id: sliding
        anchors.fill: parent
        z: 1000000
        visible: animator.isAnimating || !animator.isOpen
    }

    TweenPanelAnimator {
        id: animator
        closePoint: 1080
        animationTime: 0.25
        isPopup: true
    }

    // Not a child, so that a closed panel's content never joins the window while the scene is built.
    resources: Curtain {
        id: curtain
        stage: panel
        drawn: animator.shown
    }
}
