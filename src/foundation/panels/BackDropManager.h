#pragma once

#include "engine/scene/SceneObjects.h"
#include "foundation/panels/TweenPanelAnimator.h"

/// Closes the panels of a screen when its backdrop is pressed.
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
    /// Notes every panel that is open when the screen starts.
    void initAnimators() {
        for (TweenPanelAnimator* panel : FindComponents<TweenPanelAnimator>())
            allAnimators.append(panel);
    }

    QQmlListProperty<TweenPanelAnimator> AnimatorsToIgnore() { return {this, &animatorsToIgnore}; }

    QList<TweenPanelAnimator*> animatorsToIgnore; ///< Only ever compared.
    QList<QPointer<TweenPanelAnimator>> allAnimators;
};
