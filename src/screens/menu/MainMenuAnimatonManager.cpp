/*
 * Slides the two bars in step with the opening of the menu's windows. OpenPanel sends them away
 * and opens a window, whose openComplete signal brings them back through HandlePanelOpen. The
 * windows come from MainMenuReferenceManager at start, in the order that the index counts them, so
 * its instance has to exist by then.
 */
#include "screens/menu/MainMenuAnimatonManager.h"

#include "foundation/panels/AnchoredPosition.h"
#include "screens/menu/MainMenuReferenceManager.h"

namespace {
constexpr double barSeconds = 0.3;
}

void MainMenuAnimatonManager::OnStart() {
    if (auto* menu = MainMenuReferenceManager::instance())
        MenuAnimators = {menu->MainGroup(), menu->AdventureGroup()};
    // Goes through MenuAnimators, so the list has to be filled first.
    RegisterEvents();
    MoveBars(-openPoint, 0);
}

void MainMenuAnimatonManager::RegisterEvents() {
    for (const auto& panel : std::as_const(MenuAnimators)) {
        if (panel)
            connect(panel, &TweenPanelAnimator::openComplete, this, &MainMenuAnimatonManager::HandlePanelOpen,
                    Qt::UniqueConnection);
    }
}

void MainMenuAnimatonManager::UnRegisterEvents() {
    for (const auto& panel : std::as_const(MenuAnimators)) {
        if (panel)
            disconnect(panel, &TweenPanelAnimator::openComplete, this, &MainMenuAnimatonManager::HandlePanelOpen);
    }
}

void MainMenuAnimatonManager::OpenPanel(int index) {
    AnimateUtilityBars(true);
    ClosePanel(index);
    if (const auto panel = MenuAnimators.value(index))
        panel->Open();
}

void MainMenuAnimatonManager::ClosePanel(int index) {
    if (const auto panel = MenuAnimators.value(std::max(index - 1, 0)))
        panel->Close();
}

void MainMenuAnimatonManager::AnimateUtilityBars(bool close) {
    MoveBars(close ? ClosePoint : -openPoint, barSeconds);
}

// The bars take opposite offsets and so move as mirror images. With the default points they rest
// at -150 and 150 and go away to 120 and -120, a slide of 270 each.
void MainMenuAnimatonManager::MoveBars(double topOffset, double seconds) {
    AnchoredPosition::Slide(TopPanel, Qt::Vertical, topOffset, seconds);
    AnchoredPosition::Slide(FooterPanel, Qt::Vertical, -topOffset, seconds);
}

void MainMenuAnimatonManager::AnimateButtons(int panelIndex) {
    for (const MainMenuButton* button : FindComponents<MainMenuButton>()) {
        // ClassicBtn is -1 and AdventureBtn 0, so adding 1 gives the indexes of their windows, 0
        // and 1.
        if (static_cast<int>(button->ButtonType) + 1 != panelIndex)
            continue;
        const QPointF target = button->TargetPosition;
        AnchoredPosition::Slide(button->Item(), Qt::Horizontal, target.x(), BtnAnimationTime)
            .SetEase(QEasingCurve::OutSine);
        AnchoredPosition::Slide(button->Item(), Qt::Vertical, target.y(), BtnAnimationTime)
            .SetEase(QEasingCurve::OutSine);
    }
}
