/*
 * Plays the app by writing one command per line to a child process and reading one JSON line back.
 * Exchange does that round trip; Command adds the check of "ok", and the taps, looks and waits are
 * built on these two. Some waits are left to the app in a single command, while UntilTrue polls
 * from here with Look and Wait. Replies carry no number, so each must be read before the next
 * command is written; KillDuring, which reads none, ends the process instead.
 */
#include "support/Phone.h"

#include "support/BuildPaths.h"

#include <stdexcept>

namespace {

constexpr int replyLimitMs = 300'000;

QString TextOf(const nlohmann::json& value) {
    return QString::fromStdString(value.get<std::string>());
}

} // namespace

const ScreenContents::Item* ScreenContents::Find(const QString& name) const {
    // Searches from the end because the items run back to front: of two items with the same name,
    // the later one wins.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return item.name == name; });
    return found == items.rend() ? nullptr : &*found;
}

Phone::Phone(PhoneOptions options) : _options(std::move(options)) {
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Start();
}

Phone::~Phone() {
    Quit();
}

void Phone::Start() {
    QStringList arguments{"--data-dir", DataFolder(), "--seed", QString::number(_options.seed)};
    if (!_options.server.isEmpty())
        arguments << "--server" << _options.server;
    if (_options.speed > 0)
        arguments << "--speed" << QString::number(_options.speed);
    else
        arguments << "--virtual-time";
    _process.start(QString(BuildPaths::programFolder) + "/pexaro-drive", arguments + _options.arguments);
    if (!_process.waitForStarted())
        throw std::runtime_error("pexaro-drive did not start");
}

void Phone::Quit() {
    if (_process.state() == QProcess::NotRunning)
        return;
    // The end of its input is what asks the app to leave; it then has 60 true seconds.
    _process.closeWriteChannel();
    const bool clean =
        _process.waitForFinished(60'000) && _process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0;
    EXPECT_TRUE(clean) << "The app did not exit cleanly (code " << _process.exitCode() << ")";
    // Matters after a timeout: the process must be gone before Start can launch another.
    Kill();
}

void Phone::Kill() {
    _process.kill();
    _process.waitForFinished();
}

void Phone::KillDuring(const QString& line, int milliseconds) {
    _process.write(line.toUtf8() + '\n');
    _process.waitForBytesWritten();
    _process.waitForReadyRead(milliseconds);
    Kill();
    // Drops anything the app answered before the kill, as Exchange takes the next line it finds
    // for its own reply.
    _process.readAll();
}

std::optional<int> Phone::ExitCode() {
    // No event loop runs here, so the zero wait lets QProcess notice an exit that its state does
    // not show yet.
    if (_process.state() != QProcess::NotRunning && !_process.waitForFinished(0))
        return std::nullopt;
    return _process.exitStatus() == QProcess::NormalExit ? _process.exitCode() : -1;
}

void Phone::Restart() {
    Quit();
    Start();
}

ScreenContents Phone::Look() {
    const nlohmann::json reply = Exchange("list");
    ScreenContents screen{.scene = reply["scene"]};
    for (const nlohmann::json& item : reply["items"]) {
        // The last two flags count by the presence of their key, whatever its value.
        screen.items.append({TextOf(item["name"]), TextOf(item["text"]),
                             QRect(item["x"], item["y"], item["width"], item["height"]), item["enabled"],
                             item.contains("checked"), item.contains("covered")});
    }
    return screen;
}

QString Phone::Text(const QString& name) {
    Until(name);
    return Look().Text(name);
}

void Phone::Tap(const QString& name, double seconds) {
    UntilReady(name, seconds);
    TapNow(name);
}

void Phone::TapNow(const QString& name) {
    Command("tap " + name);
}

bool Phone::TapIfThere(const QString& name) {
    return Exchange("tap " + name)["ok"];
}

void Phone::Drag(QPoint from, QPoint to) {
    Command(QStringLiteral("drag %1 %2 %3 %4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
}

void Phone::Fill(const QString& field, const QString& text) {
    Tap(field);
    // Selecting everything first lets a single Backspace clear the field.
    Command("key Ctrl+A");
    Command("key Backspace");
    Command("type " + text);
}

void Phone::SetNetwork(bool on) {
    Command(on ? "network on" : "network off");
}

void Phone::Shot(const QString& file) {
    Command("shot " + file);
}

void Phone::Wait(double seconds) {
    Command(QStringLiteral("wait %1").arg(seconds));
}

void Phone::Until(const QString& name, double seconds) {
    Command(QStringLiteral("until %1 %2").arg(name).arg(Limit(seconds)));
}

void Phone::UntilReady(const QString& name, double seconds) {
    Command(QStringLiteral("ready %1 %2").arg(name).arg(Limit(seconds)));
}

void Phone::UntilGone(const QString& name, double seconds) {
    UntilTrue(
        name + " is gone", [&](const ScreenContents& screen) { return !screen.Has(name); }, seconds);
}

void Phone::UntilText(const QString& name, const QString& text, double seconds) {
    // Has is needed because Text is also empty for a missing item, so waiting for "" would
    // otherwise succeed without it.
    const auto reads = [&](const ScreenContents& screen) { return screen.Has(name) && screen.Text(name) == text; };
    UntilTrue(QStringLiteral("%1 reads \"%2\"").arg(name, text), reads, seconds);
}

void Phone::UntilScene(int index, double seconds) {
    const auto isLoaded = [&](const ScreenContents& screen) { return screen.scene == index; };
    UntilTrue(QStringLiteral("scene %1 is loaded").arg(index), isLoaded, seconds);
}

void Phone::UntilTrue(const QString& what, const std::function<bool(const ScreenContents&)>& condition,
                      double seconds) {
    constexpr double step = 0.1;
    // The condition is tried before the first wait, so one that already holds costs no clock time.
    // Only the steps are counted, not the looks between them.
    for (double waited = 0; !condition(Look()); waited += step) {
        if (waited >= Limit(seconds))
            Fail("Gave up waiting until " + what);
        Wait(step);
    }
}

nlohmann::json Phone::Command(const QString& line) {
    nlohmann::json reply = Exchange(line);
    if (!reply["ok"])
        Fail(line + ": " + TextOf(reply["error"]));
    return reply;
}

nlohmann::json Phone::Exchange(const QString& line) {
    _process.write(line.toUtf8() + '\n');
    while (!_process.canReadLine()) {
        // The limit is for silence, in true time, and begins anew whenever output arrives, even
        // part of a line.
        if (!_process.waitForReadyRead(replyLimitMs))
            throw std::runtime_error("The app crashed or hung in: " + line.toStdString());
    }
    nlohmann::json reply = nlohmann::json::parse(_process.readLine().toStdString());
    // Marks the test as failed but still returns the reply, so the steps go on.
    if (reply.contains("warnings"))
        ADD_FAILURE() << "Qt warned: " << reply["warnings"].dump(2);
    return reply;
}

// A fast clock does not make the server or a busy machine any quicker, so the limit grows with the speed.
double Phone::Limit(double seconds) const {
    // At speed 20 the default 30 becomes 600; the virtual clock's 0 is raised to 1 and leaves it
    // at 30.
    return seconds * std::max(_options.speed, 1.0);
}

void Phone::Fail(const QString& problem) {
    // Look uses Exchange rather than Command, so a refused command cannot lead back into here.
    const ScreenContents screen = Look();
    QStringList items;
    for (const ScreenContents::Item& item : screen.items)
        items.append(item.text.isEmpty() ? item.name : QStringLiteral("%1=\"%2\"").arg(item.name, item.text));
    throw std::runtime_error(
        QStringLiteral("%1\nScene %2 shows: %3").arg(problem).arg(screen.scene).arg(items.join(", ")).toStdString());
}
