/*
 * Feeds the log console with sample records. TestLogCreator goes through Log for ordinary ones and
 * through LogCatcher where it chooses the type or the trace itself; its counters number the
 * records so that repeats can be told apart. TestMShorter uses the same long sentence to try out
 * the cutting of a preview.
 */
#include "tools/testing/TestLogCreator.h"

#include "tools/logs/LogCatcher.h"

namespace Logger::Test {
namespace {

using Scripts::ECustomLogType;
using Scripts::LogCatcher;

const QString longSentence = "This message is a good deal longer than a row of the console is wide, so that it shows "
                             "where a preview is cut and how the detail panel wraps the rest of it. Number ";
const QString longTrace = "TestLogCreator::OnKey (TestLogCreator.cpp)\nEngine::keyPressed (Engine.cpp)\n"
                          "GameWindow::keyPressEvent (GameWindow.cpp)\nmain (main.cpp)";

} // namespace

void TestLogCreator::CreateLogWithCustomType() const {
    LogCatcher::ShowCustomLog("New log type Here", ECustomLogType::NewLogTypeA, "TestLogCreator.cpp:24");
}

void TestLogCreator::CreateAlllLogs() const {
    Log::Error("Custom Error");
    Log::Warning("Custom Warning");
    CreateLogWithCustomType();
}

void TestLogCreator::CreateWarning() {
    Log::Warning(QStringLiteral("This is warning log so warning. %1").arg(_warningCounter++));
}

void TestLogCreator::CreateLog() {
    Log::Info(QStringLiteral("Normal log %1").arg(_logCounter++));
}

void TestLogCreator::CheckLog() {
    // Ends a count that is already running; without this a second call would leave two counters
    // logging side by side. The new count starts at 0 again.
    StopAllRoutines();
    StartRoutine(CountEveryFrame());
}

Routine TestLogCreator::CountEveryFrame() {
    for (qint64 number = 0;; ++number) {
        Log::Info(QString::number(number));
        // Hands control back until the next frame. The loop has no end of its own, so without this
        // wait it would block the game.
        co_await NextFrame();
    }
}

void TestLogCreator::OnKey(int key) {
    static const QHash<int, ECustomLogType> types{
        {Qt::Key_W, ECustomLogType::Warning}, {Qt::Key_L, ECustomLogType::Log}, {Qt::Key_E, ECustomLogType::Error}};
    // Other keys are ignored. A key's counter begins at 0 when first used, so pressing W, W, L
    // gives the numbers 0, 1 and 0.
    if (types.contains(key))
        LogCatcher::ShowCustomLog(longSentence + QString::number(_keyCounters[key]++), types[key], longTrace);
}

void TestMShorter::OnKey(int key) {
    if (key == Qt::Key_L) {
        previewString = longSentence;
    } else if (key == Qt::Key_S) {
        // With the default length of 20 this gives "This message is a go". A length beyond the end
        // gives the whole sentence, and before key L has been pressed the result is empty.
        const QString cut = previewString.left(characterLength);
        Log::Info(cut);
        Log::Info(QString::number(cut.size()) + "Length after cutting string");
    }
}

} // namespace Logger::Test
