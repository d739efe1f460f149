/*
 * Starts the app without devices, with its clock and random source set from the command line, and
 * hands it to a Driver until the input ends. The exit code is 3 if Qt or QML warned at any time,
 * otherwise 0.
 */
#include "app/PexaroApp.h"
#include "drive/Driver.h"
#include "engine/EngineApplication.h"
#include "engine/core/Random.h"
#include "support/inspection/Screen.h"

int main(int argc, char** argv) {
    // QT_QUICK_BACKEND=rhi keeps the OpenGL renderer, to look at both renderers. It needs a display, and the xcb
    // platform (QT_QPA_PLATFORM=xcb) to draw at a size other than the first.
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND"), display = qgetenv("DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    EngineApplication::UseNoDevices();
    if (backend == "rhi" && !display.isEmpty()) {
        // Put back after UseNoDevices and before the application is built, since Qt picks its
        // platform while that is constructed.
        qputenv("QT_QUICK_BACKEND", backend);
        qputenv("DISPLAY", display);
        if (platform == "xcb")
            qputenv("QT_QPA_PLATFORM", platform);
    }
    const EngineApplication application(argc, argv);

    const QCommandLineOption seed("seed", "Seed of the random source.", "N");
    const QCommandLineOption virtualTime("virtual-time", "Time passes only in commands, as fast as it can.");
    const QCommandLineOption speed("speed", "Run the clock N times as fast as true time.", "N", "1");
    QCommandLineParser parser;
    parser.addOptions({seed, virtualTime, speed});
    const AppOptions options = AppOptions::Apply(parser);

    const ClockMode clock{.isVirtual = parser.isSet(virtualTime), .speed = parser.value(speed).toDouble()};
    // Written as a negation so that "nan" is refused too. Text that is no number reads as 0 and
    // fails here as well.
    if (!(clock.speed > 0) || (clock.isVirtual && parser.isSet(speed)))
        ExitWithError("The speed must be above 0, and does not go with virtual time.");
    if (parser.isSet(seed))
        Random::Seed(parser.value(seed).toUInt());

    // Outlives the app, so warnings from the app's start and from its destruction both count
    // towards the exit code.
    Driver driver;
    {
        const PexaroApp app(options, clock);
        Screen::SkipDrawing();
        driver.Run();
    }
    return driver.SawWarnings() ? 3 : 0;
}
