#pragma once

#include "engine/scene/IEventRegistrationHandler.h"
#include "foundation/panels/TweenPanelAnimator.h"

/// Slides the top bar and the footer away while one of the menu's two windows opens, and back once it has.
class MainMenuAnimatonManager : public SceneComponent, public IEventRegistrationHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* topPanel MEMBER TopPanel)
    Q_PROPERTY(QQuickItem* footerPanel MEMBER FooterPanel)
    /// How far inside their laid-out places the bars rest.
    Q_PROPERTY(double openPoint MEMBER openPoint CONSTANT)
public:
    /// 0 is the classic window and 1 the adventure window.
    Q_INVOKABLE void OpenPanel(int index);
    /// Closes the window that `OpenPanel(index)` replaces.
    void ClosePanel(int index);
    void AnimateUtilityBars(bool close);
    /// Sends the buttons that belong to a window to their target positions.
    Q_INVOKABLE void AnimateButtons(int panelIndex);

    /// The opening ends of the two windows.
    void RegisterEvents() override;
    void UnRegisterEvents() override;

protected:
    void OnStart() override;
    void OnDestroy() override { UnRegisterEvents(); }

private:
    void HandlePanelOpen() { AnimateUtilityBars(false); }
    void MoveBars(double topOffset, double seconds);

    QList<QPointer<TweenPanelAnimator>> MenuAnimators;
    QPointer<QQuickItem> TopPanel;
    QPointer<QQuickItem> FooterPanel;
    double openPoint = 150;
    double ClosePoint = 120;
    double BtnAnimationTime = 0.3;
};

/// Marks a button as belonging to one of the menu's windows.
class MainMenuButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EButtonType buttonType MEMBER ButtonType)
    Q_PROPERTY(QPointF targetPosition MEMBER TargetPosition)
public:
    enum class EButtonType { ClassicBtn = -1, AdventureBtn };
    Q_ENUM(EButtonType)

    EButtonType ButtonType = EButtonType::ClassicBtn;
    QPointF TargetPosition;
};
