#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/tween/Tween.h"

class TweenPanelManager;

/// Opens and closes its item by a slide or a pop. The latest request decides where the item ends up, and every
/// request that is not refused reports its completion.
class TweenPanelAnimator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double closePoint MEMBER closePoint)
    Q_PROPERTY(double openPoint MEMBER openPoint)
    Q_PROPERTY(double finalOpenPoint MEMBER finalOpenPoint)
    Q_PROPERTY(double animationTime MEMBER animationTime)
    Q_PROPERTY(int ease MEMBER ease)
    Q_PROPERTY(EAnimationType animationType MEMBER _animationType)
    Q_PROPERTY(bool isVerticalAnimation MEMBER isVerticalAnimation)
    Q_PROPERTY(bool isPopup MEMBER isPopup)
    Q_PROPERTY(bool majorWindow MEMBER majorWindow)
    Q_PROPERTY(bool recordState MEMBER RecordState)
    Q_PROPERTY(bool originPopupPos MEMBER originPopupPos)
    Q_PROPERTY(bool holdsWindows MEMBER holdsWindows)
    Q_PROPERTY(bool isOpen READ IsOpen WRITE SetIsOpen NOTIFY stateChanged)
    Q_PROPERTY(bool isAnimating READ isAnimating NOTIFY stateChanged)
    Q_PROPERTY(bool isClosing READ isClosing NOTIFY stateChanged)
    /// Open, or still sliding out.
    Q_PROPERTY(bool shown READ IsShown NOTIFY stateChanged)
public:
    enum class EAnimationType { SlideIn, Popup, Flash };
    Q_ENUM(EAnimationType)

    /// Refused while this panel, or for a slide the current window, is opening, unless `isPopup` is set.
    Q_INVOKABLE void Open();
    /// Never refused: closing a closed panel reports its completion again.
    Q_INVOKABLE void Close();

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool open);
    bool isAnimating() const { return _openings > 0; }
    bool isClosing() const { return _closings > 0; }
    bool IsShown() const { return _isOpen || _slidingOut; }
    bool IsPopup() const { return _animationType == EAnimationType::Popup; }

    // Anchored positions.
    double closePoint = 0;
    double openPoint = 0;
    double finalOpenPoint = 0;
    double animationTime = 0;
    int ease = QEasingCurve::OutQuad;
    bool isVerticalAnimation = false;
    bool isPopup = false;
    /// Closed by `TweenPanelManager::CloseAllWindows`.
    bool majorWindow = true;
    /// Opening makes this panel the current window.
    bool RecordState = true;
    bool originPopupPos = true;
    /// While it is shown, windows that open by themselves wait, as they do for a popup: it is a search or a room,
    /// whose match would start behind them.
    bool holdsWindows = false;

signals:
    void openComplete();
    void closeComplete();
    void stateChanged();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool IsOpeningRefused() const;
    void FinishOpening();
    void FinishClosing();
    void applyBounce();
    Tween SlideTo(double point);
    Tween ScaleTo(double scale);
    Qt::Orientation Axis() const { return isVerticalAnimation ? Qt::Vertical : Qt::Horizontal; }

    EAnimationType _animationType = EAnimationType::SlideIn;
    QPointer<TweenPanelManager> tweenPanelManager;
    Tween _scaling;
    int _openings = 0;
    int _closings = 0;
    bool _isOpen = false;
    bool _slidingOut = false;
};
