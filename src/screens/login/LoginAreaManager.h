#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/panels/TweenPanelAnimator.h"

/// Opens the login panel, and fades between its buttons and the loading view.
class LoginAreaManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* transition MEMBER Transition)
    Q_PROPERTY(QQuickItem* loginGroup MEMBER LoginGroup)
    Q_PROPERTY(TweenPanelAnimator* animator MEMBER animator)
    Q_PROPERTY(QQuickItem* backdrop MEMBER backdrop)
    Q_PROPERTY(double fadeTime MEMBER fadeTime)
public:
    /// What every login button does besides logging in.
    Q_INVOKABLE void HandleButtonPressed();
    Q_INVOKABLE void ShowLoadingPanel();
    Q_INVOKABLE void DisableLoader();
    Q_INVOKABLE void WaitAndLoadScene();
    Q_INVOKABLE void LoadMenuScene();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    /// Ends the fade under way, whose second half would otherwise undo a newer request.
    void StopFading();

    /// The loading view.
    QPointer<QQuickItem> Transition;
    QPointer<QQuickItem> LoginGroup;
    QPointer<TweenPanelAnimator> animator;
    QPointer<QQuickItem> backdrop;
    double fadeTime = 0.5;
};
