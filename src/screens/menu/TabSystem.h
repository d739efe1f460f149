#pragma once

#include "foundation/panels/TweenPanelAnimator.h"
#include "screens/menu/TabButton.h"

/// The footer: opens the page of the pressed tab. Every tab but Home needs the gameplay server.
class TabSystem : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// In `EFooterTab` order. Home's page is replaced by that of the open window.
    Q_PROPERTY(QQmlListProperty<TweenPanelAnimator> tabPages READ TabPages)
    Q_PROPERTY(QQuickItem* topPanel MEMBER topPanel)
    /// The row of buttons.
    Q_PROPERTY(QQuickItem* container MEMBER container)
    Q_PROPERTY(TweenPanelAnimator* currentPage READ CurrentPage NOTIFY tabSwitched)
    Q_PROPERTY(bool darkTheme READ HasDarkTheme NOTIFY tabSwitched)
public:
    /// Ignored while a window is opening.
    Q_INVOKABLE void OnClickTabBtn(FooterTabs::EFooterTab tab);
    EFooterTab CurrentTab() const { return _currentTabIndex; }
    void CloseCurrentTab();
    /// Without a network it opens Home instead.
    void OpenCurrentTab();

    void SetTopPanelState(bool shown);
    void HideFooter(bool hide);
    void SetButtonsInteractable(bool interactable);
    void SetButtonInteractable(EFooterTab tab, bool interactable);

    bool IsTabAnimating() const { return isAnimating; }
    void CloseAllTabs() { isAnimating = false; }

signals:
    void tabSwitched();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    QQmlListProperty<TweenPanelAnimator> TabPages() { return {this, &tabPages}; }
    TweenPanelAnimator* CurrentPage() const { return tabPages.value(static_cast<int>(_currentTabIndex)); }
    bool HasDarkTheme() const;
    void LerpMovement();
    void OnSwitchTab();
    void OnModeChanged();

    QList<TweenPanelAnimator*> tabPages; ///< They belong to the same scene, and are not used while it ends.
    QList<QPointer<TabButton>> tabButtons;
    QPointer<QQuickItem> topPanel;
    QPointer<QQuickItem> container;
    EFooterTab _currentTabIndex = EFooterTab::Home;
    bool isAnimating = false;
};
