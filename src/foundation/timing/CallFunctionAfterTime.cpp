#include "foundation/timing/CallFunctionAfterTime.h"

#include <algorithm>

void CallFunctionAfterTime::Sort() {
    functionDatas.removeAll(nullptr);
    std::ranges::stable_sort(functionDatas, FunctionDataComparer());
}

void CallFunctionAfterTime::OnFrame() {
    if (functionDatas.isEmpty()) {
        SetFrameUpdates(false);
        return;
    }
    if (!autoStart)
        return;
    _currentTime += Clock::DeltaTime();
    if (functionDatas.first()->callTime <= _currentTime)
        emit functionDatas.takeFirst()->functionToCall();
}
