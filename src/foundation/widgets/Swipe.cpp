/*
 * Follows the scroll position of a Flickable, scales the children by their distance from it and
 * slides to one of them when a swipe slows down. A frame first brings the child list up to date; a
 * held carousel stops the slide and only scales, a released one is focused once, through Focus,
 * which starts the slide routine. Positions run from 0 to 1, and SetScrollValue turns them into
 * contentX. At rest frame updates are off, and a change of children or of contentX turns them on
 * again.
 */
#include "foundation/widgets/Swipe.h"

#include "engine/view/Viewport.h"

namespace SwipePlugin::Scripts {

namespace {
constexpr double snapBelowVelocity = 90;
constexpr double longestSlide = 2;
} // namespace

void Swipe::OnStart() {
    if (!scrollRect)
        return SetEnabled(false);
    connect(Item(), &QQuickItem::childrenChanged, this, &Swipe::Wake);
    // The string form is needed because QQuickItem, the type of the pointer, declares no
    // contentXChanged.
    connect(scrollRect, SIGNAL(contentXChanged()), this, SLOT(Wake()));
}

void Swipe::OnFrame() {
    UpdateChildCount();
    const bool held = scrollRect->property("dragging").toBool();
    const bool moving = scrollRect->property("moving").toBool();
    // Comes before the scaling, so that a Wake for a vanished child is not switched off again in
    // the same frame.
    SetFrameUpdates(held || moving);
    if (_listOfElementsInScroll.empty())
        return;
    if (held) {
        _isReadyToSmoothSlide = false;
        _isForceFocused = false;
        _isPlayerTouching = true;
        _slide.Stop();
        ScaleElementsWhileSwiping();
        return;
    }
    _isPlayerTouching = false;
    if (moving)
        ScaleElementsWhenSwiped();
    // Scaling may have emptied the list, hence the second check. The flag lets a release focus
    // once; only the next hold clears it.
    if (!_isForceFocused && !_listOfElementsInScroll.empty() &&
        (!moving || std::abs(scrollRect->property("horizontalVelocity").toDouble()) < snapBelowVelocity))
        ForceFocusNearestElement();
}

QList<QQuickItem*> Swipe::Children() const {
    QList<QQuickItem*> children = Item()->childItems();
    // A Repeater is itself a child item of the Row and would otherwise take up a snap position.
    children.removeIf([](const QQuickItem* child) { return child->inherits("QQuickRepeater"); });
    return children;
}

void Swipe::UpdateChildCount() {
    const QList<QQuickItem*> children = Children();
    const auto elementOf = [](const UIElementScaleDefiner& definer) { return definer.element.data(); };
    // A destroyed child reads as null here, so the lists differ and the layout is rebuilt even
    // when the count is unchanged.
    if (std::ranges::equal(children, _listOfElementsInScroll, {}, {}, elementOf))
        return;
    _listOfElementsInScroll.clear();
    _slide.Stop();
    if (children.isEmpty())
        return;
    // A single child has the whole range to itself, which the margins centre.
    _distanceBetweenEachUi = 1.0 / double(std::max<qsizetype>(children.size() - 1, 1));
    // Five children are 0.25 apart, with centres 0, 0.25, 0.5, 0.75 and 1, and the second's band
    // is 0.125 to 0.375.
    for (QQuickItem* child : children) {
        _listOfElementsInScroll.emplace_back(_distanceBetweenEachUi * double(_listOfElementsInScroll.size()),
                                             _distanceBetweenEachUi, child, focusScaleValue, nonFocusedScaleValue,
                                             enableAudioAtFocusedScaleValueValue);
    }
    FocusOnFirstElement();
    SetPadding(*children.first());
}

void Swipe::ClearCorruptedContentList() {
    _listOfElementsInScroll.clear();
    UpdateChildCount();
}

void Swipe::FocusOnFirstElement() {
    SetScrollValue(0);
    Focus(0);
}

void Swipe::SetPadding(const QQuickItem& firstChild) {
    if (std::exchange(_isPaddingSet, true))
        return;
    const int margin = int(Viewport::width - firstChild.width()) / 4;
    Item()->setProperty("leftPadding", margin);
    Item()->setProperty("rightPadding", margin);
}

void Swipe::ScaleElementsWhileSwiping() {
    _scrollbarValue = ScrollValue();
    // FindFocusElement reads the position stored above. Once another band is entered the sound is
    // armed, even if the swipe then returns.
    if (ScaleElements(_scrollbarValue) && FindFocusElement() != _focusedElementIndex)
        _isSnapSoundPlayable = true;
}

void Swipe::ScaleElementsWhenSwiped() {
    // Kept out of `_scrollbarValue`, which may already hold the target of a running slide.
    const double value = ScrollValue();
    if (!ScaleElements(value))
        return;
    const UIElementScaleDefiner& focused = _listOfElementsInScroll[_focusedElementIndex];
    if (value < focused.leftLimit || value > focused.rightLimit)
        _isSnapSoundPlayable = true;
}

bool Swipe::ScaleElements(double value) {
    for (int i = 0; i < std::ssize(_listOfElementsInScroll); ++i) {
        const SnapItemStatus status = _listOfElementsInScroll[i].UpdateScale(value);
        if (status == SnapItemStatus::SnapItemNotFound) {
            // The next frame lays out the children that are left; a slide that finds this must not stop itself.
            _listOfElementsInScroll.clear();
            Wake();
            return false;
        }
        // Only a slide reports the snap, and OnElementSnapped emits it once per arming.
        if (_isReadyToSmoothSlide && i == _focusedElementIndex && status == SnapItemStatus::SnapItemFocused)
            OnElementSnapped();
    }
    return true;
}

int Swipe::FindFocusElement() const {
    for (int i = 0; i < std::ssize(_listOfElementsInScroll); ++i) {
        const UIElementScaleDefiner& element = _listOfElementsInScroll[i];
        if (element.leftLimit <= _scrollbarValue && _scrollbarValue < element.rightLimit)
            return i;
    }
    return 0;
}

void Swipe::ForceFocusNearestElement() {
    if (_listOfElementsInScroll.empty() || (scrollRect && scrollRect->property("dragging").toBool()))
        return;
    _scrollbarValue = ScrollValue();
    Focus(FindFocusElement());
}

void Swipe::Focus(int index) {
    if (index < 0 || index >= std::ssize(_listOfElementsInScroll))
        return;
    _isForceFocused = true;
    SetFocusedIndex(index);
    // From here on the stored position is the centre of the child, the slide's target, and no
    // longer where the carousel stands.
    _scrollbarValue = _listOfElementsInScroll[index].elementFocusingSliderValue;
    _isReadyToSmoothSlide = true;
    StartSlide();
}

void Swipe::SetFocusedIndex(int index) {
    if (std::exchange(_focusedElementIndex, index) != index)
        emit focusedIndexChanged();
}

void Swipe::StartSlide() {
    _slide.Stop();
    _slide = RoutineHandle::Start(this, Slide());
}

Routine Swipe::Slide() {
    co_await NextFrame();
    // The limit ends a slide that would not arrive by itself, as with a slideStep of 0.
    const double stopTime = Clock::Time() + longestSlide;
    while (_isReadyToSmoothSlide && !_listOfElementsInScroll.empty()) {
        // Each frame covers a share of the rest: from 0 to 0.5 with 0.1 it goes to 0.05, then
        // 0.095.
        const double step = std::lerp(ScrollValue(), _scrollbarValue, std::clamp(slideStep, 0.0, 1.0));
        // Half a pixel from the target, or out of time, it lands there.
        const bool lands = Clock::Time() >= stopTime || std::abs(_scrollbarValue - step) * ScrollRange() <= 0.5;
        SetScrollValue(std::clamp(lands ? _scrollbarValue : step, 0.0, 1.0));
        if (!ScaleElements(ScrollValue()) || lands)
            break;
        co_await NextFrame();
    }
    _isReadyToSmoothSlide = false;
}

void Swipe::OnElementSnapped() {
    if (std::exchange(_isSnapSoundPlayable, false))
        emit snapped();
}

double Swipe::ScrollRange() const {
    return scrollRect ? std::max(Item()->width() - scrollRect->width(), 0.0) : 0;
}

double Swipe::ScrollValue() const {
    const double range = ScrollRange();
    // Content that fits leaves no range, and 0 is given instead of dividing by it.
    return range > 0 ? std::clamp(scrollRect->property("contentX").toDouble() / range, 0.0, 1.0) : 0;
}

void Swipe::SetScrollValue(double value) {
    if (scrollRect)
        scrollRect->setProperty("contentX", value * ScrollRange());
}

} // namespace SwipePlugin::Scripts
