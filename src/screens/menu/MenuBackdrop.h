#pragma once

#include "engine/scene/SceneObjects.h"
#include "foundation/panels/AnchoredPosition.h"
#include "foundation/timing/GameWait.h"

/// What the menu's controllers share for a panel that drops in over a backdrop. A missing item is skipped.
namespace MenuBackdrop {

/// Keeps a second tap from the backdrop for a while.
inline void Lock(SceneComponent* owner, QPointer<QQuickItem> backdrop, double seconds) {
    if (!backdrop)
        return;
    backdrop->setEnabled(false);
    const auto unlock = [backdrop] {
        if (backdrop)
            backdrop->setEnabled(true);
    };
    GameWait::SimpleWait(owner, unlock, seconds);
}

inline void DropIn(QQuickItem* panel, QQuickItem* backdrop, double seconds) {
    AnchoredPosition::SlideHome(panel, Qt::Vertical, -150, seconds, 0.1);
    SetActive(backdrop, true);
}

/// Slides a panel away by a multiple of its own width.
inline void SlideAway(QQuickItem* panel, Qt::Orientation axis, double widths, double seconds) {
    if (panel)
        AnchoredPosition::Slide(panel, axis, widths * panel->width(), seconds);
}

} // namespace MenuBackdrop
