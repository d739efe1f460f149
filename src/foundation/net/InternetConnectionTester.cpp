/*
 * Keeps one process-wide tester that polls reachability and signals changes. Asking for its events
 * or for the current state also starts the poller, and both the timer and direct questions go
 * through the same check, so they share one remembered state.
 */
#include "foundation/net/InternetConnectionTester.h"

#include "foundation/helpers/ConversionFromString.h"
#include "platform/net/Reachability.h"

#include <stdexcept>

InternetConnectionTester& InternetConnectionTester::Tester() {
    static InternetConnectionTester tester;
    return tester;
}

InternetConnectionTester* InternetConnectionTester::Events() {
    StartChecking(internetConnectionCheckInterval);
    return &Tester();
}

bool InternetConnectionTester::IsInternetConnectionAvailable() {
    return Events()->CheckInternet();
}

void InternetConnectionTester::StartChecking(double checkInterval) {
    // Checked before the poller is looked at, so a bad interval throws even while polling runs.
    if (checkInterval <= 0)
        throw std::invalid_argument("Check interval must be greater than zero");
    InternetConnectionTester& tester = Tester();
    // While a check is pending, the interval already in use stays and the new one is ignored.
    if (!tester._nextCheck.IsPending())
        tester._nextCheck = Clock::Poll(0, {&tester, [checkInterval] { Tester().StartCheckingLoop(checkInterval); }});
}

void InternetConnectionTester::StartCheckingLoop(double checkInterval) {
    // Runs between frames: the answer is known until the system or the settings change it, so a phone at rest wakes
    // only for the look.
    _nextCheck = Clock::Poll(checkInterval, {this, [this, checkInterval] { StartCheckingLoop(checkInterval); }});
    // Comes after the next check is armed, so a signal handler that calls Events finds a pending
    // timer and starts no second loop.
    CheckInternet();
}

bool InternetConnectionTester::CheckInternet() {
    const bool online = Reachability::IsReachable();
    // The new state is stored before any signal goes out, so a handler that asks again gets the
    // same answer without a repeat. The state starts as false, so a device that starts offline
    // announces nothing.
    if (online == std::exchange(_isInternetAvailable, online))
        return online;
    if (online) {
        Log::Info(ConversionFromString::ColorIt("internet is available", ColorType::Yellow));
        emit onInternetAvailable();
    } else {
        Log::Info(ConversionFromString::ColorIt("internet is not available", ColorType::Red));
        emit onInternetNotAvailable();
    }
    return online;
}
