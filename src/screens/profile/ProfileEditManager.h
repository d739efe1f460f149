#pragma once

#include "foundation/panels/TweenPanelAnimator.h"

/// Opens the own profile, unfolds and folds an editor over it, and reports a failed Facebook login.
class ProfileEditManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TweenPanelAnimator* animator MEMBER animator)
    Q_PROPERTY(QQuickItem* profilePanel MEMBER profilePanel)
    /// The editor's controls, and what dims the screen behind them.
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(QQuickItem* utilityBackDrop MEMBER utilityBackDrop)
    Q_PROPERTY(QQuickItem* scrollView MEMBER _scrollView)
    /// The editor's lower edge, as a share of the screen's height from the bottom: 1 while it is folded away.
    Q_PROPERTY(double lowerEdge MEMBER _lowerEdge NOTIFY changed)
    Q_PROPERTY(bool isOpen MEMBER isOpen NOTIFY changed)
public:
    Q_INVOKABLE void TogglePanel() { animator->Open(); }
    Q_INVOKABLE void OpenProfilePanel();
    Q_INVOKABLE void ResetAvatarScroll();

    Q_INVOKABLE void expandPanel();
    Q_INVOKABLE void closeInternalPanel();
    Q_INVOKABLE void CloseBackDrop();

signals:
    void changed();

protected:
    void OnStart() override;

private:
    Tween MoveLowerEdge(double to);

    QPointer<TweenPanelAnimator> animator;
    QPointer<QQuickItem> profilePanel;
    QPointer<QQuickItem> content;
    QPointer<QQuickItem> utilityBackDrop;
    QPointer<QQuickItem> _scrollView;
    double _lowerEdge = 1;
    bool animating = false;
    bool isOpen = false;
    bool isClosing = false;
};
