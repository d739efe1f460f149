/*
 * Plays a named state as a progress that runs evenly from 0 to 1, and can loop or lead on to a
 * next state. `Play` only stores the name while the component is disabled; `OnEnable` then starts
 * that state from 0.
 */
#include "engine/scene/StateAnimator.h"

#include "engine/tween/Tweens.h"

void StateAnimator::Play(const QString& state) {
    _state = state;
    Restart();
    emit stateChanged();
}

void StateAnimator::OnEnable() {
    _isPlayable = true;
    Restart();
}

void StateAnimator::OnDisable() {
    _isPlayable = false;
    _playback.Kill();
}

void StateAnimator::Restart() {
    _playback.Kill();
    SetProgress(0);
    // An unknown state gives an empty map, so progress rests at 0 and no tween starts.
    const QVariantMap definition = _states.value(_state).toMap();
    if (!_isPlayable || !definition.contains("duration"))
        return;

    const auto finish = [this, next = definition.value("next").toString()] {
        // Copied first, since `Play` overwrites `_state` before the end is reported.
        const QString ended = _state;
        if (!next.isEmpty())
            Play(next);
        emit stateEnded(ended);
    };
    _playback = Tweens::Value(this, 0, 1, definition["duration"].toDouble(), [this](double t) { SetProgress(t); })
                    .SetEase(QEasingCurve::Linear)
                    .SetLoops(definition.value("loop").toBool() ? Tween::endless : 1)
                    .OnComplete({this, finish});
}

void StateAnimator::SetProgress(double progress) {
    if (std::exchange(_progress, progress) != progress)
        emit progressChanged();
}
