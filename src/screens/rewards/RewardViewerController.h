#pragma once

#include "engine/scene/SceneObjects.h"

/// A page of reward elements.
class RewardViewer : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
public:
    void ShowNewReward(QQmlComponent* element) { Instantiate(element, Item()); }
};

/// Stacks reward elements on as many pages as they need, inside its own item.
class RewardViewerController : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Its root carries a RewardViewer.
    Q_PROPERTY(QQmlComponent* viewerTemplate MEMBER viewerTemplate)
    /// 0 puts all on one page, and -1 each on its own.
    Q_PROPERTY(int maxNoOfRewardsInViewer MEMBER maxNoOfRewardsInViewer)
public:
    static RewardViewerController* Instance() { return FindInstance<RewardViewerController>(); }

    Q_INVOKABLE void ShowRewardElement(QQmlComponent* element) {
        if (maxNoOfRewardsInViewer == 0 ? _shownCount == 0 : _shownCount % maxNoOfRewardsInViewer == 0)
            _currentViewer = GetComponent<RewardViewer>(Instantiate(viewerTemplate, Item()));
        ++_shownCount;
        ShowNewRewardElement(element);
    }

    /// On the current page, without counting towards its limit.
    Q_INVOKABLE void ShowNewRewardElement(QQmlComponent* element) {
        if (_currentViewer)
            _currentViewer->ShowNewReward(element);
    }

private:
    QPointer<QQmlComponent> viewerTemplate;
    QPointer<RewardViewer> _currentViewer;
    int maxNoOfRewardsInViewer = 0;
    int _shownCount = 0;
};

namespace RewardView::Test {

/// A probe for the test tools; it does nothing.
class TestScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace RewardView::Test
