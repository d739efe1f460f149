#pragma once

#include "engine/time/Clock.h"

/// A busy flag that clears itself after some real time.
class TimeoutBool : public QObject {
public:
    /// While a reset is pending, setting the flag again does not put it off.
    void SetValue(bool value, double timer) {
        _data = value;
        if (!value)
            _reset.Cancel();
        else if (!_reset.IsPending())
            _reset = Clock::After(timer, {this, &TimeoutBool::ResetValue}, TimeBase::Real);
    }

    void ResetValue() { SetValue(false, 0); }
    bool GetVal() const { return _data; }
    bool operator==(bool value) const { return _data == value; }

private:
    bool _data = false;
    TimerHandle _reset;
};
