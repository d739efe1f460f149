#include "app/PexaroApp.h"
#include "engine/EngineApplication.h"

#include <QSocketNotifier>

#include <QRegularExpression>

#include <csignal>
#include <cstring>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

bool Connects(const sockaddr_un& address, socklen_t length) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected = socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    if (socket >= 0)
        ::close(socket);
    return connected;
}

/// Whether an X server answers on a display of this machine, such as ":0". Without this check Qt aborts with a long
/// message and a core dump. Displays on other hosts, and other windowing systems, are left for Qt to try.
bool LocalDisplayAnswers() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    static const QRegularExpression local(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)");
    const QRegularExpressionMatch display = local.match(qEnvironmentVariable("DISPLAY"));
    if (!display.hasMatch())
        return true;
    const QByteArray path = "/tmp/.X11-unix/X" + display.captured(1).toLatin1();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, path.constData(), size_t(path.size())); // the abstract name comes first
    if (Connects(address, socklen_t(offsetof(sockaddr_un, sun_path) + 1 + path.size())))
        return true;
    std::memset(address.sun_path, 0, sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return Connects(address, sizeof address);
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
    const bool displayAnswers = hasDisplay && LocalDisplayAnswers();
    const QString display = qEnvironmentVariable("DISPLAY");
    if (!displayAnswers)
        EngineApplication::UseNoDevices(); // Enough to read the options and show the help.
    EngineApplication application(argc, argv);

    QCommandLineParser parser;
    const AppOptions options = AppOptions::Apply(parser);
    if (!hasDisplay)
        ExitWithError("There is no display to open the game on (DISPLAY is not set).");
    if (!displayAnswers)
        ExitWithError("No display answers at DISPLAY=" + display + ".");

    QSocketNotifier terminationWatch(termination, QSocketNotifier::Read);
    QObject::connect(&terminationWatch, &QSocketNotifier::activated, &application, [] { QCoreApplication::exit(); });

    const PexaroApp app(options);
    return EngineApplication::exec();
}
