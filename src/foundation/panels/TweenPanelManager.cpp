#include "foundation/panels/TweenPanelManager.h"

#include "engine/scene/SceneObjects.h"
#include "foundation/helpers/CommonExtension.h"

void TweenPanelManager::OnStart() {
    for (TweenPanelAnimator* panel : FindComponents<TweenPanelAnimator>())
        RegisterPanels(panel);
}

bool TweenPanelManager::IsWindowOpening() {
    const TweenPanelManager* manager = ExistingInstance();
    return manager && manager->_currentWindow && manager->_currentWindow->isAnimating();
}

void TweenPanelManager::RegisterPanels(TweenPanelAnimator* panel) {
    CommonExtension::AddOnce(_allWindows, panel);
}

void TweenPanelManager::UnRegisterPanels(TweenPanelAnimator* panel) {
    CommonExtension::RemoveIfPresent(_allWindows, panel);
}

TweenPanelAnimator* TweenPanelManager::currentWindow() {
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
    for (const auto& panel : QList(_allWindows)) {
        if (panel && panel->majorWindow)
            panel->Close();
    }
}
