/*
 * Switches the pages of the footer. A press passes the guards in OnClickTabBtn, closes the current
 * page, stores the new tab and runs LerpMovement, which opens the new page and sets the state and
 * width of the buttons. OnStart takes the same path without the guards to show the first tab. The
 * current page is looked up through _currentTabIndex, so the order of these steps matters.
 */
#include "screens/menu/TabSystem.h"

#include "foundation/dialogs/DialougeManager.h"
#include "foundation/hubs/PopupEvents.h"
#include "foundation/net/InternetConnectionTester.h"
#include "foundation/panels/TweenPanelManager.h"
#include "screens/menu/MainMenuReferenceManager.h"
#include "screens/menu/UIManager.h"

void TabSystem::OnCreate() {
    // The instance is set in UIManager::OnCreate, so the connection is made only if that has run
    // before.
    if (auto* ui = UIManager::instance())
        connect(ui, &UIManager::OnModeChanged, this, &TabSystem::OnModeChanged);
}

void TabSystem::OnStart() {
    // The buttons are kept in the order in which they are found. SetButtonInteractable uses a
    // tab's number as an index into this list, so the buttons must stand in EFooterTab order.
    for (TabButton* button : GetComponentsInChildren<TabButton>(Item())) {
        tabButtons.append(button);
        connect(button, &TabButton::clicked, this, [this, button] { OnClickTabBtn(button->GetFooterTab()); });
    }
    LerpMovement();
}

void TabSystem::OnDisable() {
    DialougeManager::CloseToast();
}

void TabSystem::OnClickTabBtn(EFooterTab tab) {
    if (TweenPanelManager::IsWindowOpening() || isAnimating || !IsDefined(tab))
        return;
    if (!GameManager::LoggedInToGameplayServer() && tab != EFooterTab::Home) {
        DialougeManager::ShowToastDialog("No internet connection");
        return;
    }
    // This must come before the index changes, or the new page would be closed and the old one
    // left open.
    CloseCurrentTab();
    _currentTabIndex = tab;
    LerpMovement();
    emit MenuEvents::Events()->OnSetDarkTheme(HasDarkTheme() ? EThemeType::dark : EThemeType::light);
}

bool TabSystem::HasDarkTheme() const {
    return _currentTabIndex != EFooterTab::Friends && _currentTabIndex != EFooterTab::Home;
}

void TabSystem::LerpMovement() {
    OnSwitchTab();
    emit tabSwitched();
    isAnimating = true;
    const double width = container ? container->width() : 0;
    for (const auto& button : std::as_const(tabButtons)) {
        if (button->GetFooterTab() == _currentTabIndex)
            button->StretchButtonWidth(width);
        else
            button->NormalizeButtonWidth(width);
    }
    isAnimating = false;
}

// Closes the adventure window first, even when another page is current. If that window is Home's
// page and Home is the new tab, it opens again at the end.
void TabSystem::OnSwitchTab() {
    auto* menu = MainMenuReferenceManager::instance();
    if (menu && menu->AdventureGroup())
        menu->AdventureGroup()->Close();

    for (const auto& button : std::as_const(tabButtons)) {
        const bool isCurrent = button->GetFooterTab() == _currentTabIndex;
        Log::Info((isCurrent ? "Disabling " : "Enabling ") + button->Item()->objectName());
        button->SetButtonState(!isCurrent);
        if (isCurrent) {
            SetTopPanelState(button->showTopPanel);
            HideFooter(!button->showFooter);
        }
    }
    if (_currentTabIndex == EFooterTab::Shop)
        emit PopupEvents::Events()->OnShopPressed();
    // A tab beyond the end of tabPages gives null, and then only the bars and buttons change.
    if (auto* page = CurrentPage()) {
        // A toast shown over the page that has gone finds its place again on this one, once it is in.
        connect(page, &TweenPanelAnimator::openComplete, this, &DialougeManager::PlaceShownToastAgain,
                Qt::SingleShotConnection);
        page->Open();
    }
}

// Swaps Home's page without opening or closing anything; the signal makes QML read currentPage
// again. Home is number 2, so the list needs at least three pages.
void TabSystem::OnModeChanged() {
    auto* menu = MainMenuReferenceManager::instance();
    const auto home = static_cast<int>(EFooterTab::Home);
    if (!menu || home >= tabPages.size())
        return;
    const bool classic = GameManager::OpenWindowType == EWindowType::ClassicWindow;
    tabPages[home] = classic ? menu->MainGroup() : menu->AdventureGroup();
    emit tabSwitched();
}

void TabSystem::CloseCurrentTab() {
    if (auto* page = CurrentPage())
        page->Close();
}

void TabSystem::OpenCurrentTab() {
    OnClickTabBtn(InternetConnectionTester::IsInternetConnectionAvailable() ? _currentTabIndex : EFooterTab::Home);
}

void TabSystem::SetTopPanelState(bool shown) {
    SetActive(topPanel, shown);
}

// Opacity does not stop an item from taking input, so an unseen footer has to be disabled too.
void TabSystem::HideFooter(bool hide) {
    Item()->setOpacity(hide ? 0 : 1);
    Item()->setEnabled(!hide);
}

// This also frees the current tab's button, so a caller that wants it blocked must do that
// afterwards.
void TabSystem::SetButtonsInteractable(bool interactable) {
    for (const auto& button : std::as_const(tabButtons))
        button->SetButtonState(interactable);
}

void TabSystem::SetButtonInteractable(EFooterTab tab, bool interactable) {
    if (const auto button = tabButtons.value(static_cast<int>(tab)))
        button->SetButtonState(interactable);
}
