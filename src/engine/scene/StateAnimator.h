#pragma once

#include "engine/scene/SceneComponent.h"
#include "engine/tween/Tween.h"

#include <QVariantMap>

/// Plays named animation states in scaled time. Code chooses the state; QML binds the look to `state` and `progress`.
///
///     StateAnimator {
///         state: "Idle"
///         states: ({ Idle: {}, Walk: { duration: 0.4, loop: true }, Spin: { duration: 0.6, next: "Idle" } })
///     }
class StateAnimator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap states MEMBER _states)
    Q_PROPERTY(QString state READ State WRITE Play NOTIFY stateChanged)
    Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
public:
    QString State() const { return _state; }
    /// From 0 to 1 over the state's duration.
    double Progress() const { return _progress; }

    /// Starts a state from its beginning, also when it is the current one.
    Q_INVOKABLE void Play(const QString& state);

signals:
    void stateChanged();
    void progressChanged();
    /// A state that has a duration and does not loop has played to its end.
    void stateEnded(const QString& state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    void SetProgress(double progress);

    QVariantMap _states;
    QString _state;
    double _progress = 0;
    Tween _playback;
    bool _isPlayable = false;
};
