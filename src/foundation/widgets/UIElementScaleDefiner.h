/*
 * Ties one carousel child to a place on the scroll axis. UpdateScale turns the distance from that
 * place into a closeness, the closeness into a scale set on the item, and the result into a status
 * for the caller.
 */
#pragma once

#include <QPointer>
#include <QQuickItem>

namespace SwipePlugin::Scripts {

enum class SnapItemStatus { SnapItemNotFound, SnapItemFocused, SnapItemSnapping };

/// Scales one child of a carousel by how near the scroll position, from 0 to 1, is to that child's centre.
class UIElementScaleDefiner {
public:
    UIElementScaleDefiner(double focusValue, double gapBetweenEachUi, QQuickItem* elementToFocus,
                          double focusedScaleValue, double nonFocusedScalevalue,
                          double enableAudioAtFocusedScaleValueValue)
        : leftLimit(focusValue - gapBetweenEachUi / 2), elementFocusingSliderValue(focusValue),
          rightLimit(focusValue + gapBetweenEachUi / 2), element(elementToFocus),
          _nonFocusedScaleValue(nonFocusedScalevalue), _focusedScalValue(focusedScaleValue),
          _enableAudioAtFocusedScaleValueValue(enableAudioAtFocusedScaleValueValue) {}

    SnapItemStatus UpdateScale(double currentSliderValue) const {
        if (!element)
            return SnapItemStatus::SnapItemNotFound;
        const double distance = std::abs(std::clamp(currentSliderValue, 0.0, 1.0) - elementFocusingSliderValue);
        // Half the gap between children. With centre 0.5 and gap 0.25, position 0.5625 is halfway
        // out, closeness 0.5, which gives scale 0.9 between 0.8 and 1.
        const double reach = rightLimit - elementFocusingSliderValue;
        element->setScale(ChangeRange(distance < reach ? 1 - distance / reach : 0));
        // The distance test keeps a far child from counting as focused when its resting scale
        // already reaches the threshold.
        return distance <= reach && element->scale() >= _enableAudioAtFocusedScaleValueValue
                   ? SnapItemStatus::SnapItemFocused
                   : SnapItemStatus::SnapItemSnapping;
    }

    /// The scale for a closeness from 0 to 1.
    double ChangeRange(double valueToConvert) const {
        return _nonFocusedScaleValue + (_focusedScalValue - _nonFocusedScaleValue) * valueToConvert;
    }

    double leftLimit;
    double elementFocusingSliderValue;
    double rightLimit;
    // Becomes null when the item is destroyed, which UpdateScale reports as SnapItemNotFound.
    QPointer<QQuickItem> element;

private:
    double _nonFocusedScaleValue;
    double _focusedScalValue;
    double _enableAudioAtFocusedScaleValueValue;
};

} // namespace SwipePlugin::Scripts
