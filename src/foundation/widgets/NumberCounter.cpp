/*
 * Steps the shown amount towards a target at a fixed rate, with one routine at a time.
 */
#include "foundation/widgets/NumberCounter.h"

#include "foundation/widgets/CoinFormatter.h"

#include <cmath>

void NumberCounter::SetValue(int value) {
    const bool interrupted = CountingRoutine.IsRunning();
    CountingRoutine.Stop();
    const int previous = std::exchange(_value, value);
    // Setting the running count's own target again ends it at once; a new target counts from the
    // last one, not from the amount on screen.
    if (!IsActive() || (interrupted && previous == value))
        Show(value);
    else
        CountingRoutine = StartRoutine(Count(previous, value));
}

void NumberCounter::JumpTo(int value) {
    CountingRoutine.Stop();
    _value = value;
    Show(value);
}

Routine NumberCounter::Count(qint64 from, qint64 target) {
    // Rounding up keeps the step at 1 or more: 0 to 100 in 30 frames steps by 4 and arrives after
    // 25.
    const auto step = qint64(std::ceil(double(std::abs(target - from)) / std::max(Duration * CountFPS, 1.0)));
    while (from != target) {
        from += std::clamp(target - from, -step, step);
        Show(from);
        co_await Seconds(1.0 / CountFPS);
    }
}

void NumberCounter::Show(qint64 amount) {
    SetText(CoinFormatter::FormatNumberToMillion(float(amount)));
}
