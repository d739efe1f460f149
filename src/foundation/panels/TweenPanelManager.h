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
};
