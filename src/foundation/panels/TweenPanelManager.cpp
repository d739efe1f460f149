/*
 * Keeps the list of panels, the last opened one and a queue of actions that wait for a clear
 * screen. InTurn queues an action while IsHeld is true; a panel's finished close or CheckWaiting
 * then drains the queue. The checks for shown panels search the scene instead of the registered
 * list, so a panel counts before its delayed registration.
 */
#include "foundation/panels/TweenPanelManager.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/dialogs/ToastDialog.h"
#include "foundation/helpers/CommonExtension.h"

void TweenPanelManager::OnStart() {
    for (TweenPanelAnimator* panel : FindComponents<TweenPanelAnimator>())
        RegisterPanels(panel);
}

bool TweenPanelManager::IsWindowOpening() {
    const TweenPanelManager* manager = ExistingInstance();
    return manager && manager->_currentWindow && manager->_currentWindow->isAnimating();
}

bool TweenPanelManager::IsPopupShown() {
    for (const TweenPanelAnimator* panel : FindComponents<TweenPanelAnimator>()) {
        if (panel->IsPopup() && panel->IsShown() && !GetComponent<ToastDialog>(panel->Item()))
            return true;
    }
    return false;
}

bool TweenPanelManager::IsHeld() {
    if (IsPopupShown() || (isMatchComing && isMatchComing()))
        return true;
    return std::ranges::any_of(FindComponents<TweenPanelAnimator>(),
                               [](const TweenPanelAnimator* panel) { return panel->holdsWindows && panel->IsShown(); });
}

void TweenPanelManager::InTurn(Callback<> action) {
    TweenPanelManager* manager = ExistingInstance();
    if (!manager || !IsHeld())
        return action();
    manager->_waiting.push_back(std::move(action));
}

void TweenPanelManager::CheckWaiting() {
    if (TweenPanelManager* manager = ExistingInstance())
        manager->PanelClosed();
}

void TweenPanelManager::PanelClosed() {
    // IsHeld is asked again for each action, since the one before may have opened a window. If the
    // first of three opens a popup, the other two stay until that popup has closed.
    while (!_waiting.empty() && !IsHeld()) {
        // Copied and removed before the call, because the action may itself call InTurn or
        // PanelClosed and change the queue.
        const Callback<> next = _waiting.front();
        _waiting.erase(_waiting.begin());
        next();
    }
}

void TweenPanelManager::RegisterPanels(TweenPanelAnimator* panel) {
    CommonExtension::AddOnce(_allWindows, panel);
}

void TweenPanelManager::UnRegisterPanels(TweenPanelAnimator* panel) {
    CommonExtension::RemoveIfPresent(_allWindows, panel);
}

TweenPanelAnimator* TweenPanelManager::currentWindow() {
    // A closed panel remains the current window until another is recorded or it is destroyed.
    if (_currentWindow)
        return _currentWindow;
    if (!_placeholder)
        _placeholder = AddComponent<TweenPanelAnimator>(NewSceneObject({}, Item()));
    return _placeholder;
}

void TweenPanelManager::ClosePreviousWindow() {
    currentWindow()->Close();
}

void TweenPanelManager::CloseAllWindows() {
    // Walks a copy, as handlers of a closing panel's signals may register or unregister panels.
    for (const auto& panel : QList(_allWindows)) {
        if (panel && panel->majorWindow)
            panel->Close();
    }
}
