#pragma once

#include "foundation/objects/SingletonBehaviour.h"
#include "foundation/panels/TweenPanelAnimator.h"

#include <functional>

/// Knows every panel, and which one was opened last.
class TweenPanelManager : public SingletonBehaviour<TweenPanelManager> {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Whether the current window is still opening; false without a manager.
    static bool IsWindowOpening();

    /// Whether a window that pops up over the screen (a dialog, a popup, an alert; not a toast) is shown.
    static bool IsPopupShown();
    /// Whether a match is on its way while no panel shows it, as when the menu prepares a rematch; plugged in at
    /// start-up.
    static inline std::function<bool()> isMatchComing;
    /// Whether windows that open by themselves must wait: a popup is shown, or a search, a room or a coming match
    /// would go on behind them.
    static bool IsHeld();
    /// Runs `action` once nothing holds it: at once, or when the last popup has closed and the search, the room or
    /// the coming match is over. Windows that open by themselves wait their turn this way, so that they come one at
    /// a time. Actions that wait together run one after another, each once the window of the one before has closed.
    static void InTurn(Callback<> action);
    /// A panel has finished closing.
    void PanelClosed();
    /// Something else that held the waiting actions has ended.
    static void CheckWaiting();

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
