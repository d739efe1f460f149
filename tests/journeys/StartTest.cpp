/*
 * Starts the app in two ways: on the test phone, to see it arrive at the login scene, and as a
 * separate process with arguments or a display it can't use. Such a process must end by itself
 * with a failing exit code and a single line on standard error.
 */
#include "support/BuildPaths.h"
#include "support/Phone.h"

TEST(Start, OpeningTheAppLeadsToTheLoginScene) {
    Phone phone;
    phone.UntilScene(1);
}

TEST(Start, AWrongCommandLineGetsOneLineOfExplanation) {
    const QTemporaryDir folder;
    struct Case {
        QStringList arguments;
        QString display;
        const char* explanation;
    };
    // The padding alone has 5000 characters, which exceeds the limit of 4096. The two addresses
    // joined by a line break arrive as one argument.
    const Case cases[] = {
        {{"--fast"}, "", "Unknown option 'fast'"},
        {{"--server", "ftp://127.0.0.1"}, "", "http or https"},
        {{"--data-dir", "/proc/pexaro"}, "", "Cannot write"},
        {{"http://127.0.0.1/play?roomname=1&pad=" + QString(5000, 'x')}, "", "at most 4096 characters"},
        {{"http://127.0.0.1/play?roomname=1\nhttp://127.0.0.1/play?roomname=2"}, "", "one http or https address"},
        {{"--data-dir", folder.path()}, "", "no display"},
        // An X display that nobody serves, as after the virtual display of an earlier run has ended.
        {{"--data-dir", folder.path()}, ":1999", "No display answers at DISPLAY=:1999"},
    };
    for (const auto& [arguments, display, explanation] : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These variables would let Qt find a display on the developer's machine, and the "no
        // display" case would then open the app.
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("WAYLAND_DISPLAY");
        environment.remove("DISPLAY");
        if (!display.isEmpty())
            environment.insert("DISPLAY", display);
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QString(BuildPaths::programFolder) + "/pexaro", arguments);
        // An app that starts after all doesn't end, so the wait times out and the test stops.
        ASSERT_TRUE(app.waitForFinished());

        const QByteArray output = app.readAllStandardError();
        EXPECT_NE(app.exitCode(), 0);
        EXPECT_THAT(output.toStdString(), testing::HasSubstr(explanation));
        EXPECT_EQ(output.count('\n'), 1) << output.toStdString();
    }
}
