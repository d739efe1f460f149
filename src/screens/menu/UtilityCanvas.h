#pragma once

#include "engine/scene/SceneObjects.h"
#include "foundation/timing/GameWait.h"

/// The top bar and the footer, which make way for a set-up screen, and the blocker that keeps taps from the menu then.
class UtilityCanvas : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* settingsPawnGroup MEMBER settingsPawnGroup)
    Q_PROPERTY(QQuickItem* footerSection MEMBER footerSection)
    Q_PROPERTY(QQuickItem* rayCastBlocker MEMBER rayCastBlocker)
public:
    void Hide() {
        GameWait::CancleWait(this, "MakeInteractive");
        Item()->setEnabled(false);
        SetShown(false);
    }

    /// It takes taps again a moment later, so that the tap that closed a window cannot land on it.
    void Show() {
        SetShown(true);
        GameWait::Wait(
            this, "MakeInteractive", [this] { Item()->setEnabled(true); }, 0.2);
    }

    void BlockMenu(bool blocked) { SetActive(rayCastBlocker, blocked); }

private:
    void SetShown(bool shown) {
        Item()->setOpacity(shown ? 1 : 0);
        SetActive(settingsPawnGroup, shown);
        SetActive(footerSection, shown);
    }

    QPointer<QQuickItem> settingsPawnGroup;
    QPointer<QQuickItem> footerSection;
    QPointer<QQuickItem> rayCastBlocker;
};
