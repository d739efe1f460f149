/*
 * Adds up frame time and raises the front entry when it is due, so the list must be sorted.
 */
#include "foundation/timing/CallFunctionAfterTime.h"

#include <algorithm>

void CallFunctionAfterTime::Sort() {
    functionDatas.removeAll(nullptr);
    // Nulls go first because they compare equal to everything; entries with equal times keep their
    // order.
    std::ranges::stable_sort(functionDatas, FunctionDataComparer());
}

void CallFunctionAfterTime::SetAutoStart(bool start) {
    autoStart = start;
    SetFrameUpdates(autoStart);
}

void CallFunctionAfterTime::OnFrame() {
    if (functionDatas.isEmpty() || !autoStart) {
        SetFrameUpdates(false);
        return;
    }
    _currentTime += Clock::DeltaTime();
    if (functionDatas.first()->callTime <= _currentTime)
        emit functionDatas.takeFirst()->functionToCall();
}
