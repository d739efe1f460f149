#pragma once

#include "foundation/objects/SingletonBehaviour.h"
#include "foundation/panels/TweenPanelAnimator.h"

/// Knows every panel, and which one was opened last.
class TweenPanelManager : public SingletonBehaviour<TweenPanelManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Whether the current window is still opening; false without a manager.
    static bool IsWindowOpening();

    /// Whether a window that pops up over the screen (a dialog, a popup, an alert; not a toast) is shown.
    static bool IsPopupShown();
    /// Runs `action` once no such window is shown: at once, or when the last of them has closed. Windows that open
    /// by themselves wait their turn this way, so that they come one at a time. Actions that wait together run one
    /// after another, each once the window of the one before has closed.
    static void InTurn(Callback<> action);
    /// A panel has finished closing.
    void PanelClosed();

    void RegisterPanels(TweenPanelAnimator* panel);
    void UnRegisterPanels(TweenPanelAnimator* panel);
    const QList<QPointer<TweenPanelAnimator>>& allWindows() const { return _allWindows; }

    /// Never null: an empty placeholder stands in when the last opened panel is gone.
    TweenPanelAnimator* currentWindow();
    void SetCurrentWindow(TweenPanelAnimator* panel) { _currentWindow = panel; }

    void ClosePreviousWindow();
    /// Closes every major window, open or not.
    void CloseAllWindows();

protected:
    void OnStart() override;

private:
    QList<QPointer<TweenPanelAnimator>> _allWindows;
    QPointer<TweenPanelAnimator> _currentWindow;
    QPointer<TweenPanelAnimator> _placeholder;
    std::vector<Callback<>> _waiting;
};
