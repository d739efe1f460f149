#pragma once

#include "engine/scene/SceneComponent.h"

namespace Logger::Scripts {

/// Shows or hides the console's type buttons; the list takes the room that they leave.
class UiPositioner : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selectorShown MEMBER _selectorShown NOTIFY switchHolderStateChanged)
public:
    Q_INVOKABLE void ShowHideLogSelectorHolder() { _selectorShown ? MaximizeScroller() : MinimizeScroller(); }
    void MaximizeScroller() { ShowSelector(false); }
    void MinimizeScroller() { ShowSelector(true); }

signals:
    void switchHolderStateChanged();

private:
    void ShowSelector(bool shown) {
        _selectorShown = shown;
        emit switchHolderStateChanged();
    }

    bool _selectorShown = false;
};

} // namespace Logger::Scripts
