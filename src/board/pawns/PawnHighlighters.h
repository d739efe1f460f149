#pragma once

#include "board/pawns/IInteractionHighlighter.h"

/// Marks a flat pawn as movable: brings it to the front at full size. QML shows the ring and the bounce.
class ScaleAnimationHighlighter : public IInteractionHighlighter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scaleObj MEMBER _scaleObj)
    /// The scale of an unmarked pawn at home, and of a marked one anywhere.
    Q_PROPERTY(double startPosScale MEMBER _startPosScale)
    Q_PROPERTY(double defaultScale MEMBER _defaultScale)
    Q_PROPERTY(bool selectable MEMBER _selectable NOTIFY selectableChanged)
public:
    void EnableInteractionHighLight(bool value) override;
    int GetHighlightSortingOrder() const;

signals:
    void selectableChanged();

private:
    QQuickItem* _scaleObj = nullptr;
    double _startPosScale = 0.7;
    double _defaultScale = 1;
    double _previousScale = 1;
    double _previousOrder = 0;
    bool _selectable = false;
};

/// The highlighter of something that shows no marker.
class GlowInteractionHighlighter : public IInteractionHighlighter {
    Q_OBJECT
    QML_ELEMENT
public:
    void EnableInteractionHighLight(bool) override {}
};

/// A marker that QML draws while it is on, such as the glow of a ladder within one roll of a pawn.
class MarkerHighlighter : public IInteractionHighlighter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
public:
    void EnableInteractionHighLight(bool value) override {
        if (std::exchange(_shown, value) != value)
            emit shownChanged();
    }
    bool IsShown() const { return _shown; }

signals:
    void shownChanged();

private:
    bool _shown = false;
};
