/*
 * Keeps one named wait in GameWait whose end emits the signal. Play starts it, and so does
 * enabling the component when automatic play is set.
 */
#pragma once

#include "foundation/timing/GameWait.h"

/// Raises `timeOver` a while after it is played. Playing it again restarts the wait.
class ActionAfterTime : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double activeTime MEMBER activeTime)
    Q_PROPERTY(bool autoPlayWhenEnabled MEMBER AutoPlayWhenEnabled)
public:
    Q_INVOKABLE void Play() {
        // Cancelling under the same name keeps a single wait: with 3 seconds, playing again after
        // 2 raises the signal once, at second 5.
        GameWait::CancleWait(this, "InvokeTimedAction");
        GameWait::Wait(this, "InvokeTimedAction", [this] { InvokeTimedAction(); }, activeTime);
    }

    Q_INVOKABLE void InvokeTimedAction() { emit timeOver(); }

    double activeTime = 3;
    bool AutoPlayWhenEnabled = false;

signals:
    void timeOver();

protected:
    void OnEnable() override {
        if (AutoPlayWhenEnabled)
            Play();
    }
};
