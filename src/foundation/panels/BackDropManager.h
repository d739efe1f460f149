#pragma once

#include "engine/scene/SceneObjects.h"
#include "foundation/panels/TweenPanelAnimator.h"

/// Closes the panels of a screen when its backdrop is pressed. The screen is the item that it sits in, so that a
/// backdrop never closes the windows of the screens beside or under its own.
class BackDropManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<TweenPanelAnimator> animatorsToIgnore READ AnimatorsToIgnore)
public:
    Q_INVOKABLE void close() {
        for (const auto& panel : std::as_const(allAnimators)) {
            if (panel && !animatorsToIgnore.contains(panel))
                panel->Close();
        }
    }

protected:
    void OnStart() override { initAnimators(); }

private:
    /// Notes every panel of its screen, the item that it sits in, as the screen starts.
    void initAnimators() {
        for (TweenPanelAnimator* panel : GetComponentsInChildren<TweenPanelAnimator>(Item()))
            allAnimators.append(panel);
    }

    QQmlListProperty<TweenPanelAnimator> AnimatorsToIgnore() { return {this, &animatorsToIgnore}; }

    QList<TweenPanelAnimator*> animatorsToIgnore; ///< Only ever compared.
    QList<QPointer<TweenPanelAnimator>> allAnimators;
};
