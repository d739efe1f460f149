#include "app/PexaroApp.h"
#include "engine/EngineApplication.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/signalfd.h>

namespace {

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// A descriptor that becomes readable on Ctrl+C or a request to terminate. Must be made before any thread is.
int TerminationRequests() {
    sigset_t requests;
    sigemptyset(&requests);
    sigaddset(&requests, SIGINT);
    sigaddset(&requests, SIGTERM);
    sigprocmask(SIG_BLOCK, &requests, nullptr);
    return signalfd(-1, &requests, SFD_CLOEXEC);
}

} // namespace

int main(int argc, char** argv) {
    const int termination = TerminationRequests();
    const bool hasDisplay = HasDisplay();
    if (!hasDisplay)
        EngineApplication::UseNoDevices(); // Enough to read the options and show the help.
    EngineApplication application(argc, argv);

    QCommandLineParser parser;
    const AppOptions options = AppOptions::Apply(parser);
    if (!hasDisplay)
        ExitWithError("There is no display to open the game on (DISPLAY is not set).");

    QSocketNotifier terminationWatch(termination, QSocketNotifier::Read);
    QObject::connect(&terminationWatch, &QSocketNotifier::activated, &application, [] { QCoreApplication::exit(); });

    const PexaroApp app(options);
    return EngineApplication::exec();
}
