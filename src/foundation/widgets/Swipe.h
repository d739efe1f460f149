#pragma once

#include "engine/scene/SceneComponent.h"
#include "foundation/widgets/UIElementScaleDefiner.h"

namespace SwipePlugin::Scripts {

/// Makes a Row inside a Flickable a carousel: the child in focus is full size, and a swipe ends on the nearest child.
class Swipe : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect)
    Q_PROPERTY(double slideStep MEMBER slideStep)
    Q_PROPERTY(double enableAudioAtFocusedScaleValueValue MEMBER enableAudioAtFocusedScaleValueValue)
    Q_PROPERTY(double focusScaleValue MEMBER focusScaleValue)
    Q_PROPERTY(double nonFocusedScaleValue MEMBER nonFocusedScaleValue)
    Q_PROPERTY(int focusedIndex MEMBER _focusedElementIndex NOTIFY focusedIndexChanged)
public:
    /// Raises `snapped` if a swipe has left the focused child since the last time.
    Q_INVOKABLE void OnElementSnapped();
    /// Forgets the children and lays them out again.
    Q_INVOKABLE void ClearCorruptedContentList();
    /// Slides back to the first child.
    Q_INVOKABLE void FocusOnFirstElement();
    /// Slides to the child whose band holds the scroll position. Does nothing while the player holds the carousel.
    Q_INVOKABLE void ForceFocusNearestElement();
    /// Slides to a child.
    Q_INVOKABLE void Focus(int index);

signals:
    void snapped();
    void focusedIndexChanged();

protected:
    void OnStart() override;
    void OnFrame() override;

private slots:
    /// The carousel is only looked at while something happens to it.
    void Wake() { SetFrameUpdates(true); }

private:
    QList<QQuickItem*> Children() const;
    void UpdateChildCount();
    void SetPadding(const QQuickItem& firstChild);
    void ScaleElementsWhileSwiping();
    void ScaleElementsWhenSwiped();
    /// False when a child has gone, after laying out the others again.
    bool ScaleElements(double value);
    /// The child whose band holds `_scrollbarValue`; a position on the border between two bands takes the right one.
    int FindFocusElement() const;
    void SetFocusedIndex(int index);
    void StartSlide();
    Routine Slide();
    double ScrollRange() const;
    double ScrollValue() const;
    void SetScrollValue(double value);

    QPointer<QQuickItem> scrollRect;
    /// The scroll position, from 0 to 1, that a slide aims at or that was last seen.
    double _scrollbarValue = 0;
    double _distanceBetweenEachUi = 1;
    double slideStep = 0.1;
    double enableAudioAtFocusedScaleValueValue = 0.97;
    double focusScaleValue = 1;
    double nonFocusedScaleValue = 0.8;
    std::vector<UIElementScaleDefiner> _listOfElementsInScroll;
    int _focusedElementIndex = 0;
    bool _isPaddingSet = false;
    bool _isReadyToSmoothSlide = false;
    bool _isForceFocused = false;
    bool _isPlayerTouching = false;
    bool _isSnapSoundPlayable = false;
    RoutineHandle _slide;
};

} // namespace SwipePlugin::Scripts
