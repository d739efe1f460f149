/*
 * Turns the command line into an AppOptions in a fixed order: parse, help, checks of the link
 * count, the server and the link, then the platform layer, then the handover of a link. A failed
 * check leaves through ExitWithError, so a caller that gets a value back knows that all of them
 * passed. The application object must exist first, as the arguments are taken from it.
 */
#include "app/AppOptions.h"

#include "engine/core/Log.h"
#include "platform/links/LinkInbox.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

AppOptions AppOptions::Apply(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName("Pexaro");
    const QCommandLineOption server("server", "Base address of the server; without one there is no network.", "URL");
    const QCommandLineOption offline("offline", "Start without a network.");
    const QCommandLineOption dataDir("data-dir", "Where everything is stored; two folders are two phones.", "DIR");
    const QCommandLineOption developer("developer", "Turn on the log console, the tracker and the test tools.");
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    parser.setApplicationDescription("Ludo and snakes and ladders.");
    parser.addOptions({server, offline, dataDir, developer, help});
    parser.addPositionalArgument("link", "A room or friend link to open.", "[LINK]");

    // Unlike process(), parse() only returns false on a wrong option, so the error can go out in
    // the app's own one-line form.
    if (!parser.parse(QCoreApplication::arguments()))
        ExitWithError(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();
    if (parser.positionalArguments().size() > 1)
        ExitWithError("Only one link can be opened.");
    // "localhost:8080" is refused, because QUrl takes "localhost" for the scheme and finds no
    // host. The option given with an empty value is refused too; leaving it out is fine.
    if (const QUrl url(parser.value(server));
        parser.isSet(server) && (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")))
        ExitWithError("The server must be an http or https address.");
    if (const QString link = parser.positionalArguments().value(0); !link.isEmpty() && !LinkInbox::IsLink(link))
        ExitWithError(QStringLiteral("A link must be one http or https address of at most %1 characters.")
                          .arg(LinkInbox::longestLink));

    const AppOptions options{.platform = {.dataFolder = parser.value(dataDir),
                                          .serverUrl = parser.value(server),
                                          .offline = parser.isSet(offline),
                                          .developer = parser.isSet(developer)},
                             .link = parser.positionalArguments().value(0)};
    if (!Platform::Start(options.platform))
        ExitWithError(QStringLiteral("Cannot write to the data folder %1.").arg(Platform::DataFolder()));
    // When the handover succeeds, this process ends before an engine or a window is made.
    // Otherwise the link stays in the options and PexaroApp opens it.
    if (!options.link.isEmpty() && LinkInbox::HandOver(options.link))
        std::exit(EXIT_SUCCESS);
    if (options.platform.developer)
        Log::SetVerbose(true);
    return options;
}

void ExitWithError(const QString& message) {
    std::fprintf(stderr, "pexaro: %s\n", qUtf8Printable(message));
    // Skips static destructors and exit handlers, which may not run well on a half-started
    // process. Nothing is lost from the message, since stderr is not buffered.
    std::_Exit(2);
}
