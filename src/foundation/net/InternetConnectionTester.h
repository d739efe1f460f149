#pragma once

#include "engine/time/Clock.h"

#include <QObject>

namespace KelvoPlugins::Utility {

/// Tells whether the device has a network, and announces each change once. It polls from its first use on.
class InternetConnectionTester : public QObject {
    Q_OBJECT
public:
    static constexpr double internetConnectionCheckInterval = 1;

    static InternetConnectionTester* Events();

    /// A change that it finds is announced before it returns.
    static bool IsInternetConnectionAvailable();
    /// Does nothing while the poller runs. Throws for an interval that is not above zero.
    static void StartChecking(double checkInterval);

signals:
    /// Also on the first check, if the device starts online.
    void onInternetAvailable();
    void onInternetNotAvailable();

private:
    InternetConnectionTester() = default;
    static InternetConnectionTester& Tester();

    void StartCheckingLoop(double checkInterval);
    bool CheckInternet();

    bool _isInternetAvailable = false;
    TimerHandle _nextCheck;
};

} // namespace KelvoPlugins::Utility

using KelvoPlugins::Utility::InternetConnectionTester;
