/*
 * Turn messages wait in a deque behind a hold flag: TryNext sets the flag and hands one out,
 * Release clears it and moves on.
 */
#include "online/socket/TurnEventQueue.h"

#include "online/MultiplayerStatus.h"

namespace Networking {

void TurnEventQueue::Add(TurnEvent event) {
    if (_eventQueues.empty())
        RestartWatchdog();
    _eventQueues.push_back(std::move(event));
    TryNext();
}

void TurnEventQueue::TryNext() {
    constexpr std::size_t hopelessBacklog = 6;
    if (_previousActionRunning || _eventQueues.empty())
        return;
    // The hold and the removal come before the signal, because a receiver may call Release at once
    // and re-enter here.
    _previousActionRunning = true;
    const TurnEvent event = std::move(_eventQueues.front());
    // The count includes the entry just taken, so with six waiting the other five are dropped.
    if (_eventQueues.size() >= hopelessBacklog)
        _eventQueues.clear();
    else
        _eventQueues.pop_front();
    emit handedOut(event);
}

void TurnEventQueue::Release() {
    _previousActionRunning = false;
    RestartWatchdog();
    TryNext();
}

void TurnEventQueue::Abandon() {
    _previousActionRunning = false;
    _eventQueues.clear();
}

void TurnEventQueue::Clear() {
    _eventQueues.clear();
    _watchdog.Cancel();
}

void TurnEventQueue::RestartWatchdog() {
    const auto& constants = MultiplayerStatus::ServerConstant();
    // Milliseconds become seconds plus one: 15000 gives 16.
    const double seconds = constants && constants->turnTime > 0 ? constants->turnTime / 1000 + 1 : 14;
    _watchdog.Cancel();
    _watchdog = Clock::After(seconds, {this, &TurnEventQueue::serverSilent});
}

} // namespace Networking
