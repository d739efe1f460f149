/*
 * Runs the app from text commands and answers each with one line of JSON. Run waits for a line
 * while the app's events go on, Answer splits it and wraps the outcome, and Execute picks the
 * command. Failures travel as runtime errors thrown by Require, which Answer turns into a reply
 * with "ok" false, so a failed command does not end the session. Warnings gathered meanwhile are
 * added to the reply of the command that finds them.
 */
#include "drive/Driver.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "foundation/sound/MusicPlayer.h"
#include "platform/net/Reachability.h"
#include "support/inspection/Screen.h"
#include "support/inspection/Time.h"

#include <QEventLoop>
#include <QLineF>
#include <QSocketNotifier>

#include <iostream>
#include <stdexcept>
#include <unistd.h>

namespace {

// Throws the one exception type that Answer catches, so any helper below can end a command with a
// message for the caller.
void Require(bool condition, const QString& error) {
    if (!condition)
        throw std::runtime_error(error.toStdString());
}

// Qt also reads "inf" and "nan" as numbers; they are refused here, before they reach a wait or a
// position.
double Number(const QString& text) {
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    Require(isNumber && std::isfinite(number), "not a number: " + text);
    return number;
}

/// Keeps the app running until a line has arrived. Nothing at the end of the input.
std::optional<QString> ReadLine() {
    // Kept between calls, as one read may bring several lines, or a line and part of the next.
    static QByteArray unread;
    while (!unread.contains('\n')) {
        // The app's timers and events are handled in this loop until input arrives; a plain
        // blocking read would freeze it.
        QEventLoop events;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &events, &QEventLoop::quit);
        events.exec();

        char chunk[4096];
        const ssize_t length = read(STDIN_FILENO, chunk, sizeof chunk);
        // At the end of the input, or on a read error, a last line without a line break is still
        // handed out once. The exchange empties the buffer, so the next call gives nothing.
        if (length <= 0)
            return unread.isEmpty() ? std::nullopt : std::optional(QString::fromUtf8(std::exchange(unread, {})));
        unread.append(chunk, length);
    }
    // Text is decoded only once the line is whole, so a character whose bytes fell into two reads
    // stays intact.
    const qsizetype end = unread.indexOf('\n');
    const QString line = QString::fromUtf8(unread.first(end));
    unread.remove(0, end + 1);
    return line;
}

/// An item's name, text and place.
Driver::Reply Described(const QQuickItem* item) {
    const QRect bounds = Screen::Bounds(item).toRect();
    return {{"name", item->objectName().toStdString()},
            {"text", Screen::TextOf(item).toStdString()},
            {"x", bounds.x()},
            {"y", bounds.y()},
            {"width", bounds.width()},
            {"height", bounds.height()}};
}

Driver::Reply List() {
    Driver::Reply items = Driver::Reply::array();
    for (const QQuickItem* item : Screen::NamedItems()) {
        items.push_back(Described(item));
        items.back()["enabled"] = Screen::IsEnabled(item);
        // "checked" and "covered" appear only when true, while "enabled" is always there. An item
        // without either property counts as not checked.
        if (item->property("checked").toBool() || item->property("selected").toBool())
            items.back()["checked"] = true;
        if (Screen::IsEnabled(item) && Screen::IsCovered(item))
            items.back()["covered"] = true;
    }
    return {{"scene", SceneManager::ActiveIndex()}, {"items", std::move(items)}};
}

Driver::Reply CutTexts() {
    Driver::Reply texts = Driver::Reply::array();
    for (const QQuickItem* item : Screen::CutTexts())
        texts.push_back(Described(item));
    return {{"texts", std::move(texts)}};
}

QPointF MiddleOf(const QString& name) {
    const QQuickItem* item = Screen::Find(name);
    Require(item, name + " is not on the screen");
    return Screen::Bounds(item).center();
}

/// Waits until a person could tap the item: it is shown, enabled, uncovered and has stopped moving.
void WaitUntilReady(const QString& name, double seconds) {
    // Three looks in a row must find the item at rest, so that a brief pause in an animation is
    // less likely to pass for its end.
    constexpr int framesAtRest = 3;
    QString obstacle;
    QPointF lastMiddle;
    int stillFrames = 0;
    const auto isReady = [&] {
        const QQuickItem* item = Screen::Find(name);
        obstacle = !item                      ? " is not on the screen"
                   : !Screen::IsEnabled(item) ? " is disabled"
                   : Screen::IsCovered(item)  ? " is covered"
                                              : "";
        const QPointF middle = item ? Screen::Bounds(item).center() : QPointF();
        // Each look compares the middle with that of the look before and allows less than a pixel
        // of drift. The first compares with (0, 0): an item resting at (540, 300) fails it, then
        // counts 1, 2, 3 and is ready at the fourth look.
        const bool isStill = QLineF(std::exchange(lastMiddle, middle), middle).length() < 1;
        stillFrames = obstacle.isEmpty() && isStill ? stillFrames + 1 : 0;
        return stillFrames >= framesAtRest;
    };
    const bool ready = AdvanceUntil(isReady, seconds);
    // The obstacle is the one seen at the last look; if there was none, only movement can have
    // held the item back.
    Require(ready, name + (obstacle.isEmpty() ? " keeps moving" : obstacle));
}

} // namespace

void Driver::Run() {
    Advance(0);
    while (!_quit) {
        const std::optional<QString> line = ReadLine();
        if (!line)
            return;
        // Answer takes the first word unasked, so blank lines are dropped here and get no reply.
        // Bytes that are not valid UTF-8 are replaced instead of making dump throw, and endl
        // flushes, so a caller on a pipe gets the reply at once.
        if (!line->trimmed().isEmpty())
            std::cout << Answer(*line).dump(-1, ' ', false, Reply::error_handler_t::replace) << std::endl;
    }
}

bool Driver::SawWarnings() {
    // Take empties the collection, so the flag remembers warnings already reported, and the second
    // part finds those that came after the last reply.
    return _sawWarnings || !_warnings.Take().isEmpty();
}

Driver::Reply Driver::Answer(const QString& line) {
    QStringList words = line.split(' ', Qt::SkipEmptyParts);
    const QString command = words.takeFirst();
    Reply reply{{"ok", true}};
    try {
        // The rest of the line is passed on unsplit too: "type a  b" gives the arguments "a" and
        // "b", but the text "a  b" with both spaces.
        reply.update(Execute(command, words, line.mid(line.indexOf(command) + command.size() + 1)));
    } catch (const std::runtime_error& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Done after success and failure alike, since a command that failed may have warned as well.
    for (const QString& warning : _warnings.Take()) {
        reply["warnings"].push_back(warning.toStdString());
        _sawWarnings = true;
    }
    return reply;
}

Driver::Reply Driver::Execute(const QString& command, const QStringList& arguments, const QString& text) {
    // A command matches only with its exact number of arguments; otherwise it falls through to the
    // error at the end. "type" and "shot" skip this check, as their text may contain spaces.
    const auto is = [&](const char* name, qsizetype count) { return command == name && arguments.size() == count; };
    const auto point = [&](int first) { return QPointF(Number(arguments[first]), Number(arguments[first + 1])); };

    if (is("list", 0))
        return List();
    if (is("cut", 0))
        return CutTexts();
    if (is("sound", 0)) {
        const MusicPlayer* music = MusicPlayer::Instance();
        const AudioDevice& device = AudioDevice::Instance();
        return {{"card", device.IsOpen()}, {"mixing", device.IsMixing()}, {"music", music && music->IsPlaying()}};
    }

    if (is("tap", 1))
        Screen::Tap(MiddleOf(arguments[0]));
    else if (is("tap", 2))
        Screen::Tap(point(0));
    else if (is("drag", 4))
        Screen::Drag(point(0), point(2));
    else if (command == "type")
        Screen::Type(text);
    else if (is("key", 1))
        Require(Screen::PressKey(arguments[0]), "unknown key: " + arguments[0]);
    else if (is("wait", 1))
        Advance(Number(arguments[0]));
    else if (is("until", 2))
        Require(AdvanceUntil([&] { return Screen::Find(arguments[0]) != nullptr; }, Number(arguments[1])),
                arguments[0] + " did not appear");
    else if (is("ready", 2))
        WaitUntilReady(arguments[0], Number(arguments[1]));
    else if (is("size", 2)) {
        // Fractions are cut off before the limits are checked, so 100.9 becomes 100 and is
        // accepted.
        const QSize size(int(Number(arguments[0])), int(Number(arguments[1])));
        Require(size.width() >= 100 && size.height() >= 100 && size.width() <= 4000 && size.height() <= 4000,
                "a size from 100 to 4000 pixels a side");
        Screen::Resize(size);
    } else if (command == "shot")
        Require(Screen::SaveShot(text), "cannot write " + text);
    else if (is("network", 1) && (text == "on" || text == "off"))
        Reachability::SetOverride(text == "on");
    else if (is("background", 1) && (text == "on" || text == "off"))
        Engine::Instance()->SetPaused(text == "on");
    else if (is("quit", 0))
        _quit = true;
    else
        Require(false, "unknown command or wrong arguments: " + command);
    // Commands without a result of their own add nothing, which leaves the reply at "ok" true.
    return Reply::object();
}
