/*
 * Runs a panel's opening and closing as a tween plus a separate timed call that reports the end.
 * Counters of pending calls, not the tweens, tell whether the panel is animating, because requests
 * may overlap and each still reports. The manager is told which panel opened last and when one has
 * gone, which lets waiting windows come up.
 */
#include "foundation/panels/TweenPanelAnimator.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/panels/AnchoredPosition.h"
#include "foundation/panels/TweenPanelManager.h"
#include "foundation/timing/GameWait.h"

namespace {
constexpr double popSeconds = 0.1;
constexpr double popCloseSeconds = 0.3;
constexpr double popOvershoot = 1.05;
constexpr double registrationDelay = 0.5;
} // namespace

void TweenPanelAnimator::OnCreate() {
    tweenPanelManager = TweenPanelManager::ExistingInstance();
    if (_animationType == EAnimationType::Popup) {
        // A popup gets a slide time of zero, as its visible motion is the scaling, timed by
        // popSeconds. This overrides an animationTime or ease set earlier.
        animationTime = 0;
        ease = QEasingCurve::OutQuad;
    }
    if (_isOpen)
        return;
    if (_animationType == EAnimationType::SlideIn) {
        AnchoredPosition::Of(Item()).Set(Axis(), closePoint);
    } else if (_animationType == EAnimationType::Popup) {
        Item()->setScale(0);
        if (originPopupPos)
            Item()->setPosition({});
    }
}

void TweenPanelAnimator::OnStart() {
    const auto enrol = [this] {
        if (tweenPanelManager)
            tweenPanelManager->RegisterPanels(this);
    };
    GameWait::SimpleWait(this, enrol, registrationDelay);
}

void TweenPanelAnimator::OnDestroy() {
    Tweens::Kill(Item());
    if (tweenPanelManager)
        tweenPanelManager->UnRegisterPanels(this);
}

void TweenPanelAnimator::SetIsOpen(bool open) {
    _isOpen = open;
    emit stateChanged();
}

bool TweenPanelAnimator::IsOpeningRefused() const {
    if (isPopup || _animationType == EAnimationType::Flash)
        return false;
    // A slide also waits for the current window's opening, while a pop is held back only by its
    // own.
    return isAnimating() || (_animationType == EAnimationType::SlideIn && TweenPanelManager::IsWindowOpening());
}

void TweenPanelAnimator::Open() {
    if (IsOpeningRefused()) {
        Log::Info("Cannot open multiple window");
        return;
    }
    if (_animationType != EAnimationType::Flash) {
        const bool pops = _animationType == EAnimationType::Popup;
        (pops ? ScaleTo(popOvershoot) : SlideTo(openPoint)).SetEase(QEasingCurve::Type(ease));
        // Counted before SetIsOpen, whose stateChanged then announces isOpen and isAnimating
        // together. Two overlapping openings count 2, and isAnimating stays true until both have
        // finished.
        ++_openings;
        Invoke(
            "FinishOpening", [this] { FinishOpening(); }, pops ? popSeconds : animationTime);
        SetIsOpen(true);
    }
    if (RecordState && tweenPanelManager)
        tweenPanelManager->SetCurrentWindow(this);
}

void TweenPanelAnimator::FinishOpening() {
    // Must come before applyBounce, which does nothing while an opening is still counted.
    --_openings;
    applyBounce();
    emit stateChanged();
    emit openComplete();
}

void TweenPanelAnimator::applyBounce() {
    if (!_isOpen || isAnimating()) // A later request has taken over.
        return;
    // The opening pop ends at 1.05, and this second tween settles it to full size.
    if (_animationType == EAnimationType::Popup)
        ScaleTo(1);
    if (_animationType == EAnimationType::Popup || finalOpenPoint != openPoint)
        SlideTo(finalOpenPoint);
}

void TweenPanelAnimator::Close() {
    if (_animationType == EAnimationType::Flash)
        return;
    const bool pops = _animationType == EAnimationType::Popup;
    if (pops) {
        // A pop still running would go on writing the scale and bring the hidden item back.
        _scaling.Kill();
        Item()->setScale(0);
    } else {
        // Read before SetIsOpen(false) below. A panel that was already closed does not count as
        // shown again while its repeated close runs.
        _slidingOut = IsShown();
        SlideTo(closePoint).SetEase(QEasingCurve::Type(ease));
    }
    ++_closings;
    Invoke(
        "FinishClosing", [this] { FinishClosing(); }, pops ? popCloseSeconds : animationTime);
    SetIsOpen(false);
}

void TweenPanelAnimator::FinishClosing() {
    emit closeComplete();
    // Only the last of several overlapping closes ends the slide-out. The signal above goes out
    // earlier, so its handlers still see isClosing as true.
    if (--_closings == 0)
        _slidingOut = false;
    emit stateChanged();
    // A panel reopened during its close is still shown and must not release the waiting windows.
    if (tweenPanelManager && !IsShown())
        tweenPanelManager->PanelClosed();
}

Tween TweenPanelAnimator::SlideTo(double point) {
    return AnchoredPosition::Slide(Item(), Axis(), point, animationTime);
}

Tween TweenPanelAnimator::ScaleTo(double scale) {
    _scaling.Kill();
    return _scaling = Tweens::Scale(Item(), scale, popSeconds);
}
