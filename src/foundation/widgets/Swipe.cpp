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
    connect(scrollRect, SIGNAL(contentXChanged()), this, SLOT(Wake()));
}

void Swipe::OnFrame() {
    UpdateChildCount();
    const bool held = scrollRect->property("dragging").toBool();
    const bool moving = scrollRect->property("moving").toBool();
    SetFrameUpdates(moving);
    if (_listOfElementsInScroll.empty())
        return;
    if (held) {
        _slide.Stop();
        _isForceFocused = false;
    }
    ScaleElements();
    if (_isForceFocused)
        return;
    if (FindFocusElement() != _focusedElementIndex)
        _isSnapSoundPlayable = true;
    if (!held && (!moving || std::abs(scrollRect->property("horizontalVelocity").toDouble()) < snapBelowVelocity))
        Focus(FindFocusElement());
}

QList<QQuickItem*> Swipe::Children() const {
    QList<QQuickItem*> children = Item()->childItems();
    children.removeIf([](const QQuickItem* child) { return child->inherits("QQuickRepeater"); });
    return children;
}

void Swipe::UpdateChildCount() {
    const QList<QQuickItem*> children = Children();
    const auto elementOf = [](const UIElementScaleDefiner& definer) { return definer.element.data(); };
    if (std::ranges::equal(children, _listOfElementsInScroll, {}, {}, elementOf))
        return;
    _listOfElementsInScroll.clear();
    _slide.Stop();
    if (children.isEmpty())
        return;
    const double spacing = 1.0 / double(std::max<qsizetype>(children.size() - 1, 1));
    for (QQuickItem* child : children) {
        _listOfElementsInScroll.emplace_back(spacing * double(_listOfElementsInScroll.size()), spacing, child,
                                             focusScaleValue, nonFocusedScaleValue,
                                             enableAudioAtFocusedScaleValueValue);
    }
    SetPadding(*children.first());
    SetScrollValue(0);
    Focus(0);
}

void Swipe::ClearCorruptedContentList() {
    _listOfElementsInScroll.clear();
    UpdateChildCount();
}

void Swipe::SetPadding(const QQuickItem& firstChild) {
    if (std::exchange(_isPaddingSet, true))
        return;
    const int margin = int(Viewport::width - firstChild.width()) / 4;
    Item()->setProperty("leftPadding", margin);
    Item()->setProperty("rightPadding", margin);
}

void Swipe::ScaleElements() {
    for (int i = 0; i < std::ssize(_listOfElementsInScroll); ++i) {
        const SnapItemStatus status = _listOfElementsInScroll[i].UpdateScale(ScrollValue());
        if (_isForceFocused && i == _focusedElementIndex && status == SnapItemStatus::SnapItemFocused)
            OnElementSnapped();
    }
}

int Swipe::FindFocusElement() const {
    return qRound(ScrollValue() * double(_listOfElementsInScroll.size() - 1));
}

void Swipe::Focus(int index) {
    if (index < 0 || index >= std::ssize(_listOfElementsInScroll))
        return;
    _isForceFocused = true;
    _slide.Stop();
    _slide = RoutineHandle::Start(this, Slide(_listOfElementsInScroll[index].elementFocusingSliderValue));
    if (std::exchange(_focusedElementIndex, index) != index)
        emit focusedIndexChanged();
}

Routine Swipe::Slide(double target) {
    const double stopTime = Clock::Time() + longestSlide;
    do {
        co_await NextFrame();
        SetScrollValue(std::lerp(ScrollValue(), target, std::clamp(slideStep, 0.0, 1.0)));
    } while (Clock::Time() < stopTime && std::abs(target - ScrollValue()) * ScrollRange() > 0.5);
    SetScrollValue(target);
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
    return range > 0 ? std::clamp(scrollRect->property("contentX").toDouble() / range, 0.0, 1.0) : 0;
}

void Swipe::SetScrollValue(double value) {
    if (scrollRect)
        scrollRect->setProperty("contentX", value * ScrollRange());
}

} // namespace SwipePlugin::Scripts
