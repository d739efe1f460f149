#pragma once

#include "foundation/widgets/TextWidget.h"

/// An amount that counts up or down to each new value.
class NumberCounter : public TextWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int value READ Value WRITE SetValue)
    Q_PROPERTY(int countFPS MEMBER CountFPS)
    Q_PROPERTY(double duration MEMBER Duration)
public:
    NumberCounter() { SetText("0"); }

    /// The last target.
    int Value() const { return _value; }
    void SetValue(int value);
    /// Stops counting and shows the value at once.
    void JumpTo(int value);

protected:
    /// A count that is hidden half way must not come back showing a stale amount.
    void OnDisable() override { Show(_value); }

private:
    Routine Count(qint64 from, qint64 target);
    void Show(qint64 amount);

    int CountFPS = 30;
    double Duration = 1;
    int _value = 0;
    RoutineHandle CountingRoutine;
};
