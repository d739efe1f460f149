/*
 * Runs the timed steps that unfold and fold the profile editor, and reports failed Facebook
 * logins. Unfolding starts the edge's slide, the back drop's fade and a short wait for the content
 * together; folding hides the content and the back drop when their own animations end. Two flags
 * guard the starts: animating for unfolding, isClosing for the back drop's fade.
 */
#include "screens/profile/ProfileEditManager.h"

#include "engine/tween/Tweens.h"
#include "foundation/dialogs/DialougeManager.h"
#include "foundation/panels/AnchoredPosition.h"
#include "screens/menu/WindowsManager.h"
#include "services/login/Login.h"

using namespace KelvoPlugins;

namespace {
constexpr double slideSeconds = 0.3;
// From 1 down to 0.74 the edge travels 0.26 of the screen's height.
constexpr double unfoldedEdge = 0.74;
} // namespace

void ProfileEditManager::OnStart() {
    connect(Login::Events(), &Login::onAuthenticationFailed, this, [](AccountType type) {
        if (type != AccountType::fb)
            return;
        DialougeManager::ShowToastDialog("Facebook login failed");
        if (auto* windows = WindowsManager::instance())
            windows->DisableLoadingPanel(false, "Something went wrong");
    });
}

void ProfileEditManager::OpenProfilePanel() {
    AnchoredPosition::Slide(profilePanel, Qt::Horizontal, 0, slideSeconds);
}

void ProfileEditManager::ResetAvatarScroll() {
    if (_scrollView)
        _scrollView->setProperty("contentY", 0);
}

void ProfileEditManager::expandPanel() {
    // Ignores a second call until the content has appeared, 0.1 seconds later.
    if (std::exchange(animating, true))
        return;
    const auto unfolded = [this] {
        if (utilityBackDrop)
            utilityBackDrop->setEnabled(true);
        isOpen = true;
        // While this is true CloseBackDrop does nothing, so an unfolded editor needs it cleared.
        isClosing = false;
        emit changed();
    };
    MoveLowerEdge(unfoldedEdge).OnComplete({this, unfolded});
    if (utilityBackDrop) {
        SetActive(utilityBackDrop, true);
        Tweens::Fade(utilityBackDrop, 1, 0.5);
    }
    const auto showContent = [this] {
        SetActive(content, true);
        animating = false;
    };
    GameWait::SimpleWait(this, showContent, 0.1);
}

void ProfileEditManager::closeInternalPanel() {
    CloseBackDrop();
    const auto folded = [this] {
        isOpen = false;
        SetActive(content, false);
        emit changed();
    };
    MoveLowerEdge(1).OnComplete({this, folded});
}

void ProfileEditManager::CloseBackDrop() {
    if (!utilityBackDrop || std::exchange(isClosing, true))
        return;
    const auto faded = [this] {
        isClosing = false;
        SetActive(utilityBackDrop, false);
    };
    Tweens::Fade(utilityBackDrop, 0, slideSeconds).OnComplete({this, faded});
}

Tween ProfileEditManager::MoveLowerEdge(double to) {
    // The name must match the property declared in the header, since it is given as text.
    return Tweens::Property(this, "lowerEdge", to, slideSeconds).SetEase(QEasingCurve::Linear);
}
